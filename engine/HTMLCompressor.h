#pragma once

#include <QObject>

#include <functional>
#include <string>

using THTMLCompressorStatusEvent = std::function<void(QObject* Sender, const QString& Status)>;

/// Minifies one HTML text: LoadFromFile, Compress, SaveToFile.
class THTMLCompressor : public QObject
{
public:
    using QObject::QObject;

    bool SimpleTags = true;      ///< strong, em and strike become b, i and s
    bool Center = true;          ///< paragraphs aligned center become center elements
    bool InvCommas = true;       ///< attribute values lose quotes that they do not need
    bool Spaces = true;          ///< runs of blanks collapse, and blanks between blocks go
    bool Returns = true;         ///< doubled CRs and doubled LFs collapse; AllReturns includes this
    bool AllReturns = true;      ///< line breaks go
    bool Webbots = true;         ///< "<!--webbot" comments go; needs Returns or AllReturns
    bool BlockquoteToUl = false; ///< blockquote becomes ul

    /// Announces each group of passes. The handler may change the options of the groups to come.
    THTMLCompressorStatusEvent OnStatus;

    /// False, with no text held, unless the file is regular, writable, below 2 GiB and not UTF-16.
    bool LoadFromFile(const QString& FileName);

    /// Works once for each load. An exception leaves the loaded text as it was.
    virtual void Compress();

    /// False, with the file as it was, when the write fails or there is no compressed text to write.
    bool SaveToFile(const QString& FileName) const;

private:
    std::string FBuffer; ///< the loaded text, then the compressed one
    bool FCompressed = false;
};

/// The passes that the options of `Compressor` enable, run over a text in memory.
std::string CompressHTML(std::string Text, THTMLCompressor& Compressor);
