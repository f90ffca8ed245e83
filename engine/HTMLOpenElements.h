#pragma once

#include "engine/HTMLTags.h"

#include <vector>

/// The blocks and formatting elements that a browser has open, with its repairs of careless markup
/// as far as they bear on white space.
class TOpenElements
{
public:
    struct TElement {
        const TTagTraits* Traits = nullptr;
        bool Hidden = false;
        bool Outlived = false; ///< a formatting element whose parent has been closed
    };

    void OpenBlock(const TTagTraits& Traits, bool Hidden);
    /// The element that was closed; nothing for a stray tag, which a browser ignores.
    std::optional<TElement> CloseBlock(const TTagTraits& Traits);

    void OpenFormatting(const TTagTraits& Traits);
    void CloseFormatting(const TTagTraits& Traits);

    void NoteText();

    bool InTable() const;

    /// In "<p><b>a</p> <div>", the blank makes a browser reopen the b element around the div.
    bool SpaceShapesTheTree() const { return FAnyOutlived; }

    /// The markup is such that a browser moves or ignores parts of it: no tag is a safe boundary.
    bool IsTangled() const { return FTangled; }

private:
    using TPosition = std::vector<TElement>::iterator;

    void Push(const TElement& Element);
    TPosition InnermostBlock();
    TPosition FindInScope(const TTagTraits& Traits);
    void Close(TPosition Element);

    std::vector<TElement> FOpen;
    bool FAnyOutlived = false;
    bool FInForm = false;
    bool FTangled = false;
};
