// The Windows-1251 codec over a megabyte of Russian text: both directions of the
// shared table, and the form layer's conversion to and from Qt beside Qt's own
// (ICU's) windows-1251 codec, which it no longer uses. The floor of each row is
// the same megabyte copied into a new string: every byte read and written once.
#include <QStringDecoder>
#include <QStringEncoder>
#include <benchmark/benchmark.h>

#include <string>

#include "bench/LoopFloor.h"
#include "platform/forms/QtText.h"
#include "platform/text/Cp1251.h"

namespace {

constexpr std::size_t kTextBytes = 1 << 20;

const std::string& RussianText()
{
    static const std::string text = [] {
        const std::string line = "Свойство Caption класса TЖук: «текст» — №1\n";
        std::string all;
        while (all.size() < kTextBytes)
            all += line;
        return all;
    }();
    return text;
}

double CopyFloor()
{
    return FloorPerIteration(1, [] { benchmark::DoNotOptimize(std::string(RussianText()).data()); });
}

void Cp1251ToUtf8Table(benchmark::State& state)
{
    RunLoopBesideFloor(
        state, [] { benchmark::DoNotOptimize(Cp1251ToUtf8(RussianText())); }, CopyFloor());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * RussianText().size()));
}

void Utf8ToCp1251Table(benchmark::State& state)
{
    const std::string utf8 = Cp1251ToUtf8(RussianText());
    RunLoopBesideFloor(
        state, [&] { benchmark::DoNotOptimize(Utf8ToCp1251(utf8)); }, CopyFloor());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * RussianText().size()));
}

void FormsRoundTrip(benchmark::State& state)
{
    RunLoopBesideFloor(
        state, [] { benchmark::DoNotOptimize(ToCp1251(FromCp1251(RussianText()))); }, CopyFloor());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * RussianText().size()));
}

void QtIcuRoundTrip(benchmark::State& state)
{
    RunLoopBesideFloor(
        state,
        [] {
            QStringDecoder decoder("windows-1251");
            QStringEncoder encoder("windows-1251");
            QString text = decoder.decode(QByteArrayView(RussianText().data(), qsizetype(RussianText().size())));
            benchmark::DoNotOptimize(encoder.encode(text));
        },
        CopyFloor());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * RussianText().size()));
}

}  // namespace

BENCHMARK(Cp1251ToUtf8Table);
BENCHMARK(Utf8ToCp1251Table);
BENCHMARK(FormsRoundTrip);
BENCHMARK(QtIcuRoundTrip);

int main(int argc, char** argv)
{
    return RunBenchmarksWithLoad(argc, argv);
}
