/*
 * Times two jobs of the form from start to finish: compressing files that were dropped on it, and
 * searching a dropped folder for files. TimeRun and TimeSearch each write a site of small files to
 * a temporary folder, drive a new form, check its last row and return only the seconds that count.
 * Window passes either one to MeasureScaling, at a tenth of the count and at the full count.
 */
#include "app/TrimoraForm.h"
#include "bench/Scaling.h"
#include "tests/harness/Drop.h"

#include <QTemporaryDir>

namespace {

/// Small pages and scripts, a hundred to a folder.
QStringList WriteSite(const QString& Root, int Count)
{
    QStringList Paths;
    for (int Index = 0; Index < Count; ++Index) {
        // File 250 becomes 2/250.html and file 251 becomes 2/251.js.
        const QString Folder = QString("%1/%2").arg(Root).arg(Index / 100);
        const bool IsPage = Index % 2 == 0;
        QDir().mkpath(Folder);
        QFile File(QString("%1/%2.%3").arg(Folder).arg(Index).arg(IsPage ? "html" : "js"));
        File.open(QIODevice::WriteOnly);
        File.write(IsPage ? "<p>\n  A small page.\n</p>\n" : "// A small script.\nrun();\n");
        Paths.append(File.fileName());
    }
    return Paths;
}

// Throws rather than let a job that stopped short pass for a fast one.
void RequireLastRow(const TfrmTrimora& Form, int Count, const QString& Status)
{
    if (Form.lvFiles->model()->index(Count - 1, colStatus).data() != Status)
        throw std::logic_error("The job was not done");
}

double TimeRun(int Count)
{
    const QTemporaryDir Site;
    const QTemporaryDir Output;
    TfrmTrimora Form;
    Form.show();
    DropFiles(Form, WriteSite(Site.path(), Count));
    Form.txtOutputFolder->setText(Output.path() + u'/');

    const auto Start = TClock::now();
    Form.RzBitBtn1->click();
    const double Seconds = SecondsSince(Start);
    RequireLastRow(Form, Count, "Completed");
    return Seconds;
}

/// From the first row on, which leaves out the progress window's opening pause.
double TimeSearch(int Count)
{
    const QTemporaryDir Site;
    WriteSite(Site.path(), Count);
    TfrmTrimora Form;
    Form.show();

    TClock::time_point Start;
    // Single-shot, since a later insertion would move Start forward and shorten the time.
    QObject::connect(
        Form.lvFiles->model(), &QAbstractItemModel::rowsInserted, &Form, [&] { Start = TClock::now(); },
        Qt::SingleShotConnection);
    DropFiles(Form, {Site.path()});
    const double Seconds = SecondsSince(Start);
    RequireLastRow(Form, Count, "Unprocessed");
    return Seconds;
}

void Window(benchmark::State& State, double (*Time)(int), int Count)
{
    MeasureScaling(
        State, [=] { return Time(Count / 10); }, [=] { return Time(Count); });
}

// Two iterations make four runs: two of 1,000 files and two of 10,000.
BENCHMARK_CAPTURE(Window, compress 10000 rows, TimeRun, 10'000)->UseManualTime()->Iterations(2);
BENCHMARK_CAPTURE(Window, find 20000 files, TimeSearch, 20'000)->UseManualTime()->Iterations(2);

} // namespace
