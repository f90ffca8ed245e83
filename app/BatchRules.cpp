/*
 * Decides where each output goes, whether an existing target may be replaced, what the result
 * cells show and which temporary folder a run may use. The free functions keep no state between
 * calls; TDestination holds the folder and the identities of the listed files as they were when it
 * was built. Files and folders are compared by identity or resolved path, because one file can be
 * reached under several spellings or through links.
 */
#include "app/BatchRules.h"

#include "platform/Paths.h"
#include "resources/Strings.h"
#include "support/zelFiles.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const char* StatusText(TFileResult Result, bool AnalyzeOnly)
{
    switch (Result) {
    case frOK:
        return AnalyzeOnly ? rsAnalyzed : rsCompleted;
    case frSkipped:
        return rsSkipped;
    case frUnknownFormat:
        return rsUnknownFormat;
    default:
        return rsError;
    }
}

bool HoldsUserFiles(const QString& Folder, const std::vector<TFileRow>& Rows, const QString& OutputFolder)
{
    // A place that does not exist yet holds nothing. Otherwise both sides are resolved, or a row
    // reached through a link into the folder would be missed.
    if (!DirectoryExists(Folder))
        return false;
    const QString Real = ResolveLinks(Folder);
    const auto Holds = [&](const QString& Path) { return ResolveLinks(Path).startsWith(Real); };
    return Holds(OutputFolder) || std::any_of(Rows.begin(), Rows.end(),
                                              [&](const TFileRow& Row) { return Holds(Row.Info.FileName); });
}

} // namespace

TDestination::TDestination(QString Folder, const std::vector<TFileRow>& Rows) : FFolder(std::move(Folder))
{
    for (const TFileRow& Row : Rows) {
        if (const auto Identity = IdentityOf(Row.Info.FileName))
            FInputs.insert(*Identity);
    }
}

QString TDestination::TargetOf(const QString& Input) const
{
    return FFolder.isEmpty() ? Input : FFolder + ExtractFileName(Input);
}

bool TDestination::EndangersInput(const QString& Target) const
{
    const auto Identity = IdentityOf(Target);
    return Identity && FInputs.contains(*Identity);
}

bool IsInputFolder(const QString& Folder, const std::vector<TFileRow>& Rows)
{
    const auto Identity = IdentityOf(Folder);
    // Without the first test, a folder with no identity would match a row whose folder has none
    // either, as two empty optionals compare equal.
    return Identity && std::any_of(Rows.begin(), Rows.end(), [&](const TFileRow& Row) {
               return IdentityOf(ExtractFilePath(Row.Info.FileName)) == Identity;
           });
}

TWriteDecision DecideOverwrite(TOverwriteMode Mode, TModalResult LastAnswer)
{
    if (Mode != omPrompt)
        return Mode == omReplace ? wdWrite : wdSkip;
    // Only the two to-all answers carry over; after a plain yes or no, the next existing target is
    // asked about again.
    if (LastAnswer == mrYesToAll)
        return wdWrite;
    return LastAnswer == mrNoToAll ? wdSkip : wdAsk;
}

std::optional<qint64> Percentage(qint64 OutputSize, qint64 InputSize)
{
    if (InputSize == 0)
        return std::nullopt;
    // Rounding twice can differ from rounding once: 1687 of 12500 bytes is 13.496, which becomes
    // 13.50 and then 14, not 13.
    const double Exact = static_cast<double>(OutputSize) / static_cast<double>(InputSize) * 100;
    // Both roundings take a tie to the even neighbour.
    return std::llrint(std::nearbyint(Exact / 0.01) * 0.01);
}

TResultCells ResultCells(TFileResult Result, bool AnalyzeOnly, qint64 InputSize,
                         std::optional<qint64> OutputSize)
{
    TResultCells Cells{StatusText(Result, AnalyzeOnly)};
    if (Result != frOK)
        return Cells;
    Cells.NewSize = OutputSize;
    // An output of 0 or 1 bytes shows its size but no saving or percentage. One that grew saves 0:
    // 120 bytes from 100 give 0 saved and 120 percent.
    if (OutputSize && *OutputSize >= 2) {
        Cells.SavedSize = std::max<qint64>(InputSize - *OutputSize, 0);
        Cells.Percent = Percentage(*OutputSize, InputSize);
    }
    return Cells;
}

QStringList TempFolderPlaces()
{
    // In full, because the CSS compressor runs in another folder.
    const auto Under = [](const QString& Folder) { return ExpandFileName(Folder + "~zqtw") + u'/'; };
    return {Under(GetTempFolder()), Under(GetAppFolder())};
}

QString PrepareTempFolder(const std::vector<TFileRow>& Rows, const QString& OutputFolder)
{
    for (const QString& Place : TempFolderPlaces()) {
        if (!HoldsUserFiles(Place, Rows, OutputFolder) && MakePrivateFolder(Place))
            return Place;
    }
    return {};
}

bool PrepareTempTarget(const QString& Target)
{
    if (!MakePrivateFolder(ExtractFilePath(Target)))
        return false;
    if (IsLink(Target))
        SafeDeleteFile(Target);
    return true;
}
