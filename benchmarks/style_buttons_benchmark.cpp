#include "data/data/session_context.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/rich_editor/style_marks.h"

#include <benchmark/benchmark.h>

namespace {

// A selection as users make them: words in every style, nested and unpaired marks, plain runs.
QString styledSelection(int length)
{
    static const QStringList kPieces{"**粗体** ", "*斜体* ", "~~删除~~ ", "<u>下划线<u> ", "普通文字 ", "***混合*** ",
                                     "2 * 3 ", "(met)10001(met) ", "~ "};
    QString text;
    int i = 0;
    while (text.size() < length) {
        text += kPieces[(i * 5 + i / 3) % kPieces.size()];
        ++i;
    }
    text.truncate(length);
    return text;
}

// The rule alone: parse the selected text and find the elements that light buttons.
void litStyleButtonsForSelection(benchmark::State &state)
{
    const QString text = styledSelection(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(zeph::litStyleButtons(text));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(litStyleButtonsForSelection)->Arg(100)->Arg(2000)->Arg(10000)->Complexity(benchmark::oN);

// Through the holder: clear, then turn on each lit button (the states the toolbar redraws on).
void buttonStatesThroughHolder(benchmark::State &state)
{
    const QString text = styledSelection(int(state.range(0)));
    zeph::RichEditorBloc editor(QStringLiteral("area-text-area-20001"), zeph::SessionContext::application().richEditor());
    for (auto _ : state) {
        editor.add(zeph::RichEditorOnSelectedText{text});
        benchmark::DoNotOptimize(editor.state().buttonStateMap);
    }
}
BENCHMARK(buttonStatesThroughHolder)->Arg(100)->Arg(2000)->Arg(10000);

} // namespace
