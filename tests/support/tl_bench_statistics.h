#pragma once

#include <QAudioOutput>
#include <QList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// What the latency benchmarks share: thirty timed repetitions reported as
// mean, median and 95th percentile, and the test that every output device
// has taken its first samples.

inline double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5));
    return values[index];
}

inline void AddStatistics(benchmark::internal::Benchmark *bench)
{
    bench->Iterations(1)->Repetitions(30)->UseManualTime()->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
    bench->ComputeStatistics("p95", [](const std::vector<double> &v) { return Percentile(v, 0.95); });
}

inline bool AllOutputsPulled(const QList<QAudioOutput *> &outputs)
{
    return !outputs.isEmpty() && std::all_of(outputs.begin(), outputs.end(), [](QAudioOutput *output) {
        return output && output->processedUSecs() > 0;
    });
}
