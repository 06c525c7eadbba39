// A hand check of the global hotkey hook: run it on a real X display, give another program
// the focus, and press F2 or left Ctrl+A; the window lists what the hotkey service reported.
#include "logic/hotkey/hotkey_service.h"
#include "logic/hotkey/key_code_ext_on_set_int.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace {

using zeph::HotkeyRecordingType;
using zeph::HotkeyService;
using zeph::KeyCodeExtOnSetInt;

constexpr int kShownLines = 200;

QString typeName(HotkeyRecordingType type)
{
    return type == HotkeyRecordingType::speech ? QStringLiteral("F2 (speech)") : QStringLiteral("LCTRL+A (microphone)");
}

class ProbeWindow final : public QWidget {
public:
    ProbeWindow()
    {
        setWindowTitle(QStringLiteral("Hotkey probe"));
        auto *layout = new QVBoxLayout(this);
        m_mode = new QLabel(this);
        layout->addWidget(new QLabel(QStringLiteral("Give another window the focus, then press F2 or left Ctrl+A."), this));
        layout->addWidget(m_mode);
        auto *buttons = new QHBoxLayout();
        auto *trigger = new QPushButton(QStringLiteral("Trigger"), this);
        auto *record = new QPushButton(QStringLiteral("Record"), this);
        auto *stop = new QPushButton(QStringLiteral("Stop"), this);
        buttons->addWidget(trigger);
        buttons->addWidget(record);
        buttons->addWidget(stop);
        layout->addLayout(buttons);
        m_events = new QListWidget(this);
        layout->addWidget(m_events);
        resize(460, 420);

        HotkeyService &service = HotkeyService::instance();
        connect(trigger, &QPushButton::clicked, this, [&service] {
            service.stopListening();
            service.startTriggering();
        });
        connect(record, &QPushButton::clicked, this, [&service] {
            service.stopListening();
            service.startRecording();
        });
        connect(stop, &QPushButton::clicked, this, [&service] { service.stopListening(); });
        connect(&service, &HotkeyService::modeChanged, this, [this](zeph::HotKeyMode mode) { m_mode->setText(zeph::toString(mode)); });
        connect(&service, &HotkeyService::hotkeyTriggerStream, this, [this](const zeph::HotkeyTriggerEvent &event) {
            addLine(typeName(event.type) + (event.isTapDown ? QStringLiteral(" down") : QStringLiteral(" up")));
        });
        connect(&service, &HotkeyService::hotkeyRecordingStream, this, [this](const zeph::HotKeyRecordEvent &event) {
            addLine(QStringLiteral("recording %1 %2, held: %3")
                     .arg(KeyCodeExtOnSetInt::keyCodeNames({event.keyCode}), event.isDown ? QStringLiteral("down") : QStringLiteral("up"),
                          KeyCodeExtOnSetInt::keyCodeNames(event.keyCodes)));
        });
        m_mode->setText(zeph::toString(service.mode()));
    }

private:
    void addLine(const QString &line)
    {
        m_events->insertItem(0, QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz  ")) + line);
        while (m_events->count() > kShownLines) {
            delete m_events->takeItem(m_events->count() - 1);
        }
    }

    QLabel *m_mode = nullptr;
    QListWidget *m_events = nullptr;
};

QCoro::Task<> start(HotkeyService &service)
{
    co_await service.init();
    service.setDetectedHotkeys(HotkeyRecordingType::speech, {113});
    service.setDetectedHotkeys(HotkeyRecordingType::microphone, {162, 65});
    service.startTriggering();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    ProbeWindow window;
    window.show();
    start(HotkeyService::instance());
    return QApplication::exec();
}
