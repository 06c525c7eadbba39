#pragma once

#include <QWidget>

namespace zeph {

/// The live count of a voice channel against its capacity: "03/50".
class VoiceChannelBadge final : public QWidget {
    Q_OBJECT
public:
    explicit VoiceChannelBadge(QWidget *parent = nullptr);
    void setCounts(int members, int capacity);
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] static QString format(int members, int capacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace zeph
