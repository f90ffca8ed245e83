/*
 * Builds the main window and turns its input into calls. The constructor's order matters: setupUi
 * creates the controls, the model is attached, BindEvents connects them and FormCreate fills in
 * state and captions. Push buttons share one handler, UIButtonClick, which picks the action by the
 * button's tag; Esc and Ctrl+R click a button rather than call an action, so they take the same
 * path. During a run closeEvent refuses to close and notes the request in FCloseRequested.
 */
#include "app/TrimoraForm.h"

#include "platform/ExceptionGuard.h"
#include "platform/MessageBoxes.h"
#include "resources/Strings.h"
#include "support/zelFiles.h"
#include "support/zelFormUtils.h"
#include "support/zelShell.h"

#include <QKeyEvent>

namespace {

/// The values of the buttons' property "Tag" in the layout.
enum TButtonTag {
    // The layout stores these as numbers, so a new tag belongs at the end: one put in between
    // would shift the later ones and give their buttons other actions.
    tagNone,
    tagCompress,
    tagCancel,
    tagHelp,
    tagAdd,
    tagRemove,
    tagBrowse,
    tagClear,
    tagAnalyze
};

QString HelpAddress(const QString& AppPath)
{
    // With no site set, the article is a local page, and AppPath has to end with a separator,
    // since none is added.
    const QString Site = TRIMORA_HELP_SITE;
    const QString Article = "help/articles/1111/";
    return Site.isEmpty() ? AppPath + Article + "index.html" : Site + u'/' + Article;
}

/// The colours of a document rather than of a dialog.
QPalette WindowColors()
{
    const QPalette System = QApplication::palette();
    QPalette Colors;
    // Without a group, setColor sets all of them, so the background stays the same when the window
    // loses the focus. The text colour is taken per group, which keeps disabled labels distinct.
    Colors.setColor(QPalette::Window, System.color(QPalette::Active, QPalette::Base));
    for (const auto Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        Colors.setColor(Group, QPalette::WindowText, System.color(Group, QPalette::Text));
    return Colors;
}

} // namespace

TfrmTrimora::TfrmTrimora()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    setPalette(WindowColors());
    mhMain->SetPicture(QIcon(":/pictures/Logo.png").pixmap({48, 48}, devicePixelRatio()));
    // This has to precede BindEvents, as setModel gives the view a new selection model, whose
    // signal is connected there.
    lvFiles->setModel(FFiles);
    lvFiles->setFocus();
    BindEvents();
    FormCreate();
}

void TfrmTrimora::showEvent(QShowEvent* /*Event*/)
{
    FormShow();
}

void TfrmTrimora::closeEvent(QCloseEvent* Event)
{
    FCloseRequested = FRunning;
    Event->setAccepted(!FRunning);
}

void TfrmTrimora::keyPressEvent(QKeyEvent* Event)
{
    // An Esc held a little too long to dismiss a box must not close the window as well.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier && !Event->isAutoRepeat())
        btnCancel->click();
    else
        QWidget::keyPressEvent(Event);
}

// The window sees every key release before the focused control, which might consume it.
bool TfrmTrimora::eventFilter(QObject* Watched, QEvent* Event)
{
    // A key release that a control ignores travels on to its parents, which may have this filter
    // too; the focus test makes it count once. Returning false still lets the control have it.
    if (Event->type() == QEvent::KeyRelease && Watched == focusWidget()) {
        const auto* Release = static_cast<QKeyEvent*>(Event);
        if (!Release->isAutoRepeat())
            RunGuarded([&] { FormKeyUp(Release->key(), Release->modifiers()); });
    }
    return false;
}

void TfrmTrimora::BindEvents()
{
    for (QWidget* Control : findChildren<QWidget*>())
        Control->installEventFilter(this);
    for (QPushButton* Button : findChildren<QPushButton*>())
        connect(Button, &QPushButton::clicked, this,
                [this, Button] { RunGuarded([&] { UIButtonClick(Button); }); });
    // Tab enters a group of radio buttons at the chosen one.
    for (QRadioButton* Choice : findChildren<QRadioButton*>()) {
        const auto SetTabStop = [Choice](bool On) {
            Choice->setFocusPolicy(On ? Qt::StrongFocus : Qt::ClickFocus);
        };
        // The signal reports later changes only, so the initial state is applied by hand.
        SetTabStop(Choice->isChecked());
        connect(Choice, &QRadioButton::toggled, this, SetTabStop);
    }
    connect(lblIntroduction, &QLabel::linkActivated, this, &TfrmTrimora::lblIntroductionLinkClick);
    connect(chkOverwrite, &QCheckBox::toggled, this, &TfrmTrimora::chkOverwriteClick);
    connect(lvFiles, &TFileListView::KeyUp, this, &TfrmTrimora::lvFilesKeyUp);
    connect(lvFiles, &TFileListView::ColumnClick, this, &TfrmTrimora::lvFilesColumnClick);
    connect(lvFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmTrimora::lvFilesSelectItem);

    zelDragFromShell1->NotifyEachFile = false;
    zelDragFromShell1->OnShellDragDropDone = [this](QObject*) { zelDragFromShell1ShellDragDropDone(); };
    ffDialog->OnFound = [this](QObject*, const QString& Folder, TSearchRec& FileInfo) {
        ffDialogFound(Folder, FileInfo);
    };
}

void TfrmTrimora::FormCreate()
{
    FStandalone = true;
    FAppPath = GetAppFolder();
    InitCaptions();
    mhMain->SetGradientColorStart({223, 112, 0});
    mhMain->SetGradientColorEnd({255, 181, 106});
    CenterFormOnMonitor(this);
}

void TfrmTrimora::InitCaptions()
{
    setWindowTitle(rsAppName);
    mhMain->SetLabelCaption(rsAppName);
    lblTotalSaved->hide();
    lblIntroduction->setText(rsIntroduction);
    const int Width = lblIntroduction->width();
    // The text must be set before this, as the height is worked out from it at the layout's width.
    lblIntroduction->resize(Width, lblIntroduction->heightForWidth(Width));
}

void TfrmTrimora::FormShow()
{
    if (FStandalone)
        SetApplicationTitle(rsAppName);
}

void TfrmTrimora::FormKeyUp(int Key, Qt::KeyboardModifiers Shift)
{
    // Ctrl is read when the letter key is released; if Ctrl comes up first, nothing happens. Other
    // modifiers don't matter, so Ctrl+Shift+A also selects all.
    if (!Shift.testFlag(Qt::ControlModifier))
        return;
    if (Key == Qt::Key_A)
        lvFiles->selectAll();
    else if (Key == Qt::Key_C)
        ClearAllFiles();
    else if (Key == Qt::Key_R)
        btnFileDelete->click(); // does nothing while it is disabled
}

void TfrmTrimora::UIButtonClick(const QObject* Sender)
{
    // A button without the property gives an invalid variant, which reads as 0 and so ends at
    // tagNone, with a message that names the button.
    switch (Sender->property("Tag").toInt()) {
    case tagNone:
        ShowMessage(rsTagNotAssigned + Sender->objectName());
        break;
    case tagCompress:
        ProcessFiles(/*AnalyzeOnly=*/false);
        break;
    case tagCancel:
        // The call goes through closeEvent, so during a run it leaves a request and the window
        // stays open.
        if (FStandalone)
            close();
        break;
    case tagHelp:
        OpenWithShell(HelpAddress(FAppPath), this);
        break;
    case tagAdd:
        AddFiles();
        break;
    case tagRemove:
        RemoveSelectedFiles();
        break;
    case tagBrowse:
        BrowseOutputFolder();
        break;
    case tagClear:
        ClearAllFiles();
        break;
    case tagAnalyze:
        ProcessFiles(/*AnalyzeOnly=*/true);
        break;
    default:
        break;
    }
}

void TfrmTrimora::lblIntroductionLinkClick(const QString& LinkHref)
{
    OpenWithShell(LinkHref, this);
}
