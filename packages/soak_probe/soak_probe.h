#pragma once

namespace soak_probe {

/// A test switch for long runs of the client: with WENDRO_SOAK_PROBE naming a file, counts the
/// live QObjects (through Qt's object hooks) from this call on. Call before the application
/// object exists so the count covers every object; without the variable it does nothing.
void countObjectsIfAsked();

/// With WENDRO_SOAK_PROBE set: watches how late a 50 ms timer of the UI thread fires and, once a
/// second, replaces the named file with lines "<key> <value>": "objects" (live QObjects),
/// "heap_in_use_bytes" (the allocator's), "late_worst_minute_ms" (the worst lateness of the
/// last 60 s), "late_worst_ms" (since the start), "late_over_50ms_count" (ticks more than 50 ms
/// late since the start), "late_event_last" (the number of the last tick more than 50 ms late)
/// and, for the last 128 such ticks, "late_event <number> <late ms> <ms on a processor> <ms
/// waiting for one> <pages read back from disk>" (the UI thread's, over the tick's interval; the
/// rest of the interval it was blocked).
/// Call on the UI thread once the application object exists.
void startIfAsked();

} // namespace soak_probe
