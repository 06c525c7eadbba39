#pragma once

#include <QString>

namespace standin {

/// What the test script variable (WR_STANDIN_SCRIPT, "key=value;flag;...") asks of the stand-in.
struct StandinScript {
    int listenDelayMs = 0;     // listen_delay_ms: listen late
    bool noListen = false;     // no_listen: never listen
    int helloDelayMs = 0;      // hello_delay_ms: prove the token late
    bool noToken = false;      // no_token: first message without the token
    int replyDelayMs = 0;      // reply_delay_ms: wait before each report
    bool splitLines = false;   // split: each file line in two writes
    bool pairLines = false;    // pair: the reports of one command in one write
    bool badMessages = false;  // bad: malformed messages before each report
    int exitAfterMs = -1;      // exit_after_ms: quit on a timer
    bool exitOnCreate = false; // exit_on_create: quit when a window is asked for
    QString autoAction;        // auto=pass|close|scan|scan_new: act once the window shows
    int autoDelayMs = 0;       // auto_delay_ms

    [[nodiscard]] static StandinScript parse(const QString &text);
};

} // namespace standin
