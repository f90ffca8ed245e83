/*
 * Defines the texts as inline constants, so the header can be included in many source files
 * without duplicate definitions. Single texts are plain const char pointers; texts for a box with
 * its own title come as a TMessage pair. As pointers they cannot be joined to each other with +,
 * and == would compare addresses, so one side has to become a QString first. Several end in a
 * blank or a line break to leave room for what is appended.
 */
#pragma once

// The main window's own texts. The captions of its controls are in TrimoraForm.ui.

inline constexpr auto rsAppName = "Trimora";

// The compiler joins these literals without a separator, so each piece but the last must keep its
// final blank.
inline constexpr auto rsIntroduction =
    "Speed is a big ranking factor with the search engines, so you want your website to load as fast as "
    "possible. Compression (or minification) is the process of removing unnecessary characters from your "
    "markup like spaces, new lines, and tabs; thus improving load times. More compact files take less time "
    "to load and therefore speed up your website and your visitors experience. It is a simple process that "
    "can have a positive impact on your overall SEO.";

inline constexpr auto rsTagNotAssigned = "Tag Property not assigned for ";

// Only points at its texts, so they must outlive it; string literals do, as they last for the
// whole run.
struct TMessage {
    const char* Title;
    const char* Text;
};

inline constexpr TMessage rsRemoveSelected{"Remove Selected?",
                                           "Would you like to remove the selected items from the list?"};
inline constexpr TMessage rsClearAll{"Clear All?",
                                     "Would you like to remove all of the items from the list?"};
inline constexpr TMessage rsUnsupportedFormat{
    "Unsupported File Format",
    "The following files were not added because they are an unsupported file format: \n\n"};

inline constexpr TMessage rsNoFiles{"No Files", "No Files to process."};
inline constexpr TMessage rsOutputFolderMissing{"Output Folder Missing", "Please specify the output folder."};
inline constexpr TMessage rsBadOutputFolder{
    "Bad Output Folder",
    "The output folder is the same as one or more of the input files, please choose another output folder."};
inline constexpr auto rsNoTempFolder = "Unable to create temp folder:\n\n";
inline constexpr auto rsOverwriteQuestion = "File already exists, overwrite file?\n";
inline constexpr auto rsTotalSaved = "Total Saved: ";

inline constexpr auto rsNoValue = "-";
inline constexpr auto rsUnprocessed = "Unprocessed";
inline constexpr auto rsWaiting = "Waiting...";
inline constexpr auto rsCompressing = "Compressing...";
inline constexpr auto rsCompleted = "Completed";
inline constexpr auto rsAnalyzed = "Analyzed";
inline constexpr auto rsError = "Error";
inline constexpr auto rsSkipped = "Skipped";
inline constexpr auto rsUnknownFormat = "Unknown File Format";
inline constexpr auto rsCanceled = "Canceled";
