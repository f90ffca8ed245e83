#pragma once

#include "engine/HTMLWorkingCopy.h"

// The rewriting passes of THTMLCompressor. Each is one scan from left to right. Search texts are in
// lower case and match in any case; replacements are written as they are.

struct TReplaceRule {
    std::string_view Find;
    std::string_view Repl; ///< shorter than `Find`, since a replaced position is examined again
    bool AlsoInPre;        ///< pre and textarea blocks are not protected
    bool SkipScript;       ///< script blocks are protected
};

/// Replaces `Find` wherever the page reads the same afterwards. An empty `Repl` deletes it only
/// beside a tag, a blank or a line break. A pass whose `Find` begins with CR passes over tags, and
/// with `Webbots` it deletes the comments that begin with "<!--webbot".
void ReplaceAll(TWorkingCopy& Copy, const TReplaceRule& Rule, bool Webbots);

/// Replaces an opening text and the first closing text after it, by turns, without any nesting.
void ReplaceTagPair(TWorkingCopy& Copy, std::string_view OpenFind, std::string_view OpenRepl,
                    std::string_view CloseFind, std::string_view CloseRepl);

/// Removes the double quotes of attribute values that read the same without them. Scripts and
/// tags that hold an apostrophe are left alone.
void RemoveInvCommas(TWorkingCopy& Copy);
