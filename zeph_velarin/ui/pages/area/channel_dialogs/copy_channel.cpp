#include "ui/pages/area/channel_dialogs/copy_channel.h"

#include "app_theme/app_colors.h"
#include "logic/cubit/channel_copy/copy_channel_holder.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/inputs/text_editing_controller.h"
#include "uikit/inputs/under_line_input.h"
#include "data/models/channel.h"
#include "ui/pages/area/channel_dialogs/channel_dialogs_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

using namespace channel_dialogs_parts;

CopyChannel::CopyChannel(CopyChannelHolder &holder, QWidget *parent)
    : QWidget(parent)
    , m_holder(&holder)
    , m_controller(new ui::TextEditingController(holder.view().name, this))
{
    setObjectName(QStringLiteral("copyChannel"));
    const CopyChannelView &view = holder.view();
    const ChannelTypeDetail kind = view.source.channelType;
    const bool text = kind == ChannelTypeDetail::textChannel || kind == ChannelTypeDetail::privacyTextChannel;
    QVBoxLayout *layout = column(this);
    layout->addWidget(title(QStringLiteral("复制频道"), AppColors::textStandard));
    layout->addSpacing(12);
    m_explanation = paragraph(QStringLiteral("新创建的%1频道将拥有与").arg(text ? QStringLiteral("文字") : QStringLiteral("语音")),
                              QLatin1Char(' ') + view.source.name + QLatin1Char(' '), QStringLiteral("相同的设置和权限"), 1.5,
                              this);
    layout->addWidget(m_explanation);
    layout->addSpacing(16);
    m_input = new ui::UnderLineInput({.hintText = QStringLiteral("频道名称"),
                                      .controller = m_controller,
                                      .onChanged = [this](const QString &name) {
                                          if (m_holder) {
                                              m_holder->nameChanged(name);
                                          }
                                      },
                                      .maxLength = CopyChannelView::kMaxNameLength,
                                      .onSubmitted = [this](const QString &) {
                                          if (m_holder && m_holder->view().canSave()) {
                                              copyChannel();
                                          }
                                      },
                                      .showCounter = true});
    m_input->field()->setAccessibleName(QStringLiteral("频道名称"));
    layout->addWidget(m_input);
    layout->addSpacing(16);
    QHBoxLayout *row = buttonRow();
    m_cancel = makeCancel(this, {}, 24);
    row->addWidget(m_cancel);
    row->addSpacing(24);
    m_create = new ui::BoxedText({.text = QStringLiteral("创建频道"), .height = 24});
    row->addWidget(m_create);
    layout->addLayout(row);
    connect(&holder, &CopyChannelHolder::changed, this, &CopyChannel::render);
    render();
}

void CopyChannel::copyChannel()
{
    if (m_holder) {
        m_holder->submit();
    }
}

void CopyChannel::render()
{
    if (!m_holder) {
        return;
    }
    const CopyChannelView &view = m_holder->view();
    const bool blank = view.name.trimmed().isEmpty();
    ui::BoxedTextProps create{.text = QStringLiteral("创建频道"),
                              .style = AppTextStyle::of(16, 400, blank ? kDimText : AppColors::textHighlight),
                              .height = 24};
    create.disabled = !view.canSave();
    if (!create.disabled) {
        create.action = [this] { copyChannel(); };
    }
    m_create->setProps(create);
}

} // namespace zeph
