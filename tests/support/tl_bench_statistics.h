#pragma once

#include "tl_audio_out_put.h"
#include "tl_pulse_playback.h"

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

// The outputs are the alert sound's ids, or bare playbacks.
inline bool AllOutputsPulled(const QList<int> &ids)
{
    return !ids.isEmpty() &&
           std::all_of(ids.begin(), ids.end(), [](int id) { return TLAudioOutPut::GetInstance()->HasOutputPulled(id); });
}

inline bool AllOutputsPulled(const QList<TLPulsePlayback *> &playbacks)
{
    return !playbacks.isEmpty() && std::all_of(playbacks.begin(), playbacks.end(), [](TLPulsePlayback *playback) {
        return playback->WrittenBytes() > 0;
    });
}
