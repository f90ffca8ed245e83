#include "engine/HTMLOpenElements.h"

#include <algorithm>
#include <utility>

namespace {

/// Browsers give up at about this depth too. It also bounds every search here.
constexpr size_t MaxDepth = 512;

/// An opening tag, and an open element that it closes.
constexpr std::pair<std::string_view, std::string_view> ImpliedClosings[] = {
    {"li", "li"}, {"dd", "dd"}, {"dd", "dt"}, {"dt", "dd"}, {"dt", "dt"}, {"option", "option"}, {"td", "td"},
    {"td", "th"}, {"th", "td"}, {"th", "th"}, {"tr", "td"}, {"tr", "th"}, {"tr", "tr"},
};

bool Closes(const TTagTraits& Opening, const TTagTraits& Open)
{
    return Open.Name == "p" || std::count(std::begin(ImpliedClosings), std::end(ImpliedClosings),
                                          std::pair(Opening.Name, Open.Name)) > 0;
}

bool IsBlock(const TOpenElements::TElement& Element)
{
    return Element.Traits->Layout != tlFormatting;
}

bool NeedsClosingTag(const TOpenElements::TElement& Element)
{
    return IsBlock(Element) && Element.Traits->Name != "p" && Element.Traits->Name != "option";
}

bool IsTable(const TOpenElements::TElement& Element)
{
    return Element.Traits->Name == "table";
}

bool IsTableOrPart(const TOpenElements::TElement& Element)
{
    return IsTable(Element) || Element.Traits->Layout == tlTablePart;
}

} // namespace

void TOpenElements::OpenBlock(const TTagTraits& Traits, bool Hidden)
{
    // A form within a form is ignored.
    if (Traits.Name == "form" && std::exchange(FInForm, true))
        FTangled = true;
    for (auto Parent = InnermostBlock(); Parent != FOpen.end() && Closes(Traits, *Parent->Traits);
         Parent = InnermostBlock())
        Close(Parent);
    if (Traits.Name != "col") // it has no content
        Push({&Traits, Hidden});
}

std::optional<TOpenElements::TElement> TOpenElements::CloseBlock(const TTagTraits& Traits)
{
    const auto Found = FindInScope(Traits);
    if (Traits.Name == "form") {
        FInForm = false;
        // Unlike other blocks, a form leaves those within it open.
        FTangled = FTangled || (Found != FOpen.end() && std::any_of(Found + 1, FOpen.end(), NeedsClosingTag));
    }
    if (Found == FOpen.end()) {
        // The closing tag of one heading closes any other.
        FTangled = FTangled || (Traits.Name.size() == 2 && Traits.Name.front() == 'h');
        return std::nullopt;
    }
    const TElement Closed = *Found;
    Close(Found);
    return Closed;
}

void TOpenElements::OpenFormatting(const TTagTraits& Traits)
{
    if (Traits.Name == "a") // links do not nest
        CloseFormatting(Traits);
    Push({&Traits});
}

void TOpenElements::CloseFormatting(const TTagTraits& Traits)
{
    if (const auto Found = FindInScope(Traits); Found != FOpen.end())
        Close(Found);
}

void TOpenElements::NoteText()
{
    // Text that stands in a table but in no cell is moved in front of it, next to any text there.
    const auto Parent = InnermostBlock();
    if (Parent == FOpen.end() || !IsTableOrPart(*Parent))
        return;
    const std::string_view Name = Parent->Traits->Name;
    FTangled = FTangled || (Name != "td" && Name != "th" && Name != "caption");
}

bool TOpenElements::InTable() const
{
    return std::any_of(FOpen.rbegin(), FOpen.rend(), IsTable);
}

void TOpenElements::Push(const TElement& Element)
{
    if (FOpen.size() < MaxDepth)
        FOpen.push_back(Element);
    else
        FTangled = true;
}

TOpenElements::TPosition TOpenElements::InnermostBlock()
{
    const auto Found = std::find_if(FOpen.rbegin(), FOpen.rend(), IsBlock);
    return Found != FOpen.rend() ? std::prev(Found.base()) : FOpen.end();
}

/// A closing tag inside a table cannot reach an element outside it.
TOpenElements::TPosition TOpenElements::FindInScope(const TTagTraits& Traits)
{
    const auto Found = std::find_if(FOpen.rbegin(), FOpen.rend(), [&](const TElement& Open) {
        return Open.Traits == &Traits || IsTable(Open);
    });
    return Found != FOpen.rend() && Found->Traits == &Traits ? std::prev(Found.base()) : FOpen.end();
}

void TOpenElements::Close(TPosition Element)
{
    // A block takes the blocks within it along; a table or a part of one takes everything.
    if (IsTableOrPart(*Element))
        FOpen.erase(Element + 1, FOpen.end());
    else if (IsBlock(*Element))
        FOpen.erase(std::remove_if(Element + 1, FOpen.end(), IsBlock), FOpen.end());

    bool Rescan = FAnyOutlived;
    for (auto Inner = Element + 1; Inner != FOpen.end(); ++Inner) {
        Inner->Outlived = !IsBlock(*Inner);
        Rescan = true;
    }
    FOpen.erase(Element);
    if (Rescan)
        FAnyOutlived =
            std::any_of(FOpen.begin(), FOpen.end(), [](const TElement& Open) { return Open.Outlived; });
}
