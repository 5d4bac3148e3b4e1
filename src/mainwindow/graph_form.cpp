#include "mainwindow/graph_form.h"

#include "chart/bmp_file.h"
#include "platform/application.h"

namespace qex {

namespace {

// A printed chart is drawn this many times larger than on the screen, so that
// its lines and letters stay sharp on paper.
constexpr int kPrintScale = 4;

}  // namespace

TGraph::TGraph() : ui::Form("TGraph", "Graph") {
    // It stays open beside the other windows, which can come in front of it.
    minimize_box = true;
    LayOut();
    Chart1.SetBackground(chart::kCream);
    Chart1.SetBackWallFilled(false);
    Chart1.AddTitleLine("");
    Chart1.SetSeries(&Series1);
    Series1.SetMarksVisible(true);
    Series1.SetMarksArrowLength(20);
    Save1.OnClick = [this] { Save1Click(); };
    Print1.OnClick = [this] { Print1Click(); };
    Close1.OnClick = [this] { Close1Click(); };
}

void TGraph::LayOut() {
    // The chart sits on the window's money-green ground with a margin round it.
    color = ui::colors::kMoneyGreen;
    client_width = 740;
    client_height = 500;
    Chart1.bounds = {10, 10, 720, 480};
}

void TGraph::Save1Click() {
    // The proposed name is offered anew every time, whatever was saved last.
    ui::FileDialogOptions o;
    o.title = "Save Graph";
    o.filter = "Bitmap files (*.bmp)|*.bmp";
    o.default_ext = "BMP";
    o.file_name = "QEX_graph.BMP";
    const auto path = ui::App().SaveDialog(o);
    if (!path) return;
    chart_file_name = *path;
    chart::WriteBmpFile(chart_file_name, Chart1.Render());
}

void TGraph::Print1Click() {
    if (!ui::App().PrintDialog()) return;
    ui::App().PrintImage("QEX Graph", Chart1.Render(kPrintScale));
}

}  // namespace qex
