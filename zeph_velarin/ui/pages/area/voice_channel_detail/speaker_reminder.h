#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace zeph {

class VoiceChannelDetailBloc;

enum class SpeakerReminderWrapperType {
    defaultType,       ///< member cards: radius 10, border 2
    voiceFloatingType, ///< the floating window's round avatars: radius 42, border 1
};

/// The speaking ring: covers its whole parent, ignores the pointer, and while talking draws a
/// light-blue border of the given width inside the edge; otherwise nothing.
class SpeakerReminder : public QWidget {
    Q_OBJECT
public:
    SpeakerReminder(int radius, int border, QWidget *parent);

    void setTalking(bool talking);
    [[nodiscard]] bool isTalking() const { return m_talking; }
    [[nodiscard]] int radius() const { return m_radius; }
    [[nodiscard]] int border() const { return m_border; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_radius;
    int m_border;
    bool m_talking = false;
};

/// A `SpeakerReminder` over `parent` for one member, lit while the voice detail says the member
/// talks in the detail's own channel. Repaints only when that member's talking changes, so a
/// volume report that leaves them as they were costs no paint.
class SpeakerReminderWrapper final : public SpeakerReminder {
    Q_OBJECT
public:
    SpeakerReminderWrapper(VoiceChannelDetailBloc *detail, QString uid, SpeakerReminderWrapperType type, QWidget *parent);

    void setUid(const QString &uid);
    [[nodiscard]] const QString &uid() const { return m_uid; }

private:
    void follow();

    QPointer<VoiceChannelDetailBloc> m_detail;
    QString m_uid;
};

} // namespace zeph
