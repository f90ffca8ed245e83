#pragma once

#include "app/FileRow.h"
#include "platform/FileSystem.h"
#include "platform/ModalResult.h"

#include <set>
#include <vector>

// The decisions of a run. None of them needs the window.

enum TOverwriteMode : quint8 { omReplace, omPrompt, omIgnore };
enum TFileResult : quint8 { frOK, frError, frSkipped, frUnknownFormat };

/// Where a run writes. It is fixed when the run starts.
class TDestination
{
public:
    /// Over the inputs themselves.
    TDestination() = default;

    /// Into a folder, given with its trailing separator.
    TDestination(QString Folder, const std::vector<TFileRow>& Rows);

    QString TargetOf(const QString& Input) const;

    /// Whether writing a target in the folder would, through a link, overwrite a listed file.
    bool EndangersInput(const QString& Target) const;

private:
    QString FFolder;
    std::set<TFileIdentity> FInputs;
};

/// Whether a folder, however it is spelled, is that of any row's file.
bool IsInputFolder(const QString& Folder, const std::vector<TFileRow>& Rows);

enum TWriteDecision { wdWrite, wdSkip, wdAsk };

/// What to do about a target that exists, before the user is asked about this one.
TWriteDecision DecideOverwrite(TOverwriteMode Mode, TModalResult LastAnswer);

/// The output's size as a whole percentage of the input's, rounded to two decimals first.
std::optional<qint64> Percentage(qint64 OutputSize, qint64 InputSize);

/// `OutputSize` is nothing when there is no output.
TResultCells ResultCells(TFileResult Result, bool AnalyzeOnly, qint64 InputSize,
                         std::optional<qint64> OutputSize);

/// The two places for the temporary folder, in the order in which they are tried.
QStringList TempFolderPlaces();

/// Makes the first place that it can the user's private folder; empty when there is none.
/// As the folder is deleted after the run, one that holds a row's file or the output folder won't do.
QString PrepareTempFolder(const std::vector<TFileRow>& Rows, const QString& OutputFolder);

/// Makes sure that a target in the temporary folder can be written without harm: another instance
/// may have deleted the folder meanwhile, and a link left in it would lead the output elsewhere.
bool PrepareTempTarget(const QString& Target);
