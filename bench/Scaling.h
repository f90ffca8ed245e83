#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

using TClock = std::chrono::steady_clock;

inline double SecondsSince(TClock::time_point Start)
{
    return std::chrono::duration<double>(TClock::now() - Start).count();
}

/// Reports the time of a large job, and as "growth" how many times that of a job a tenth its size
/// it is: 10 is linear. Each function does its job and gives the seconds that count.
/// The benchmark must be registered with UseManualTime.
inline void MeasureScaling(benchmark::State& State, const std::function<double()>& Small,
                           const std::function<double()>& Large)
{
    double SmallTotal = 0;
    double LargeTotal = 0;
    while (State.KeepRunning()) {
        SmallTotal += Small();
        const double Seconds = Large();
        LargeTotal += Seconds;
        State.SetIterationTime(Seconds);
    }
    State.counters["growth"] = LargeTotal / SmallTotal;
}
