#include "data/data/account/hotkey_setting_data_provider.h"

#include "app_api/voice_setting_service.h"
#include "data/data/provider_support.h"
#include "etc/error/error_service.h"

#include <QSet>

#include <stdexcept>

namespace zeph {

namespace {

const QString kVersion = QStringLiteral("202310");

struct KindKey {
    HotkeyRecordingType kind;
    const char *key;
};
constexpr KindKey kKinds[] = {{HotkeyRecordingType::speech, "speech"},
                              {HotkeyRecordingType::microphone, "microphone"},
                              {HotkeyRecordingType::headset, "headset"},
                              {HotkeyRecordingType::musicBot, "musicBot"},
                              {HotkeyRecordingType::freeSpeech, "freeSpeech"}};

void addKey(HotkeyKeys &keys, int code)
{
    if (!keys.contains(code)) {
        keys.append(code);
    }
}

json_qt::Json toArray(const HotkeyKeys &keys)
{
    json_qt::Json array = json_qt::Json::array();
    for (const int key : keys) {
        array.push_back(key);
    }
    return array;
}

} // namespace

HotkeySettingDataProvider &HotkeySettingDataProvider::instance()
{
    static HotkeySettingDataProvider provider;
    return provider;
}

HotkeySetting HotkeySettingDataProvider::defaultSetting()
{
    return {{HotkeyRecordingType::speech, {113}},
            {HotkeyRecordingType::microphone, {}},
            {HotkeyRecordingType::headset, {}},
            {HotkeyRecordingType::musicBot, {}},
            {HotkeyRecordingType::freeSpeech, {}}};
}

std::optional<HotkeySetting> HotkeySettingDataProvider::parseDocument(const QString &text)
{
    const auto document = json_qt::parse(text);
    if (!document) {
        throw std::runtime_error("hotkey document is not JSON");
    }
    if (document->is_array()) {
        HotkeyKeys speech;
        for (const auto &element : *document) {
            if (element.is_number_integer()) {
                addKey(speech, element.get<int>());
                continue;
            }
            bool ok = false;
            const int code = (element.is_string() ? QString::fromStdString(element.get<std::string>())
                                                  : json_qt::dump(element))
                                 .toInt(&ok);
            if (!ok) {
                throw std::runtime_error("legacy hotkey is not an integer");
            }
            addKey(speech, code);
        }
        return HotkeySetting{{HotkeyRecordingType::speech, speech}};
    }
    if (!document->is_object() || json_qt::textOr(*document, "version") != kVersion) {
        return std::nullopt;
    }
    HotkeySetting setting;
    for (const KindKey &kind : kKinds) {
        HotkeyKeys keys;
        const auto it = document->find(kind.key);
        if (it != document->end() && it->is_array()) {
            for (const auto &element : *it) {
                if (element.is_number_integer()) {
                    addKey(keys, element.get<int>());
                }
            }
        }
        setting.insert(kind.kind, keys);
    }
    return setting;
}

QCoro::Task<std::optional<HotkeySetting>> HotkeySettingDataProvider::fetchHotkeySetting()
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::VoiceSettingService().getVoiceSettingHotkey(uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    if (!data.is_string() || data.get<std::string>().empty()) {
        co_return std::nullopt;
    }
    try {
        co_return parseDocument(QString::fromStdString(data.get<std::string>()));
    } catch (const std::exception &error) {
        ErrorService::error(error, QStringLiteral("hotkey document"));
        co_return std::nullopt;
    }
}

QString HotkeySettingDataProvider::documentText(const HotkeyKeys &speech, const HotkeyKeys &microphone,
                                                const HotkeyKeys &headset, const HotkeyKeys &musicBot,
                                                const HotkeyKeys &freeSpeech)
{
    json_qt::Json document = json_qt::Json::object();
    document["speech"] = toArray(speech);
    document["microphone"] = toArray(microphone);
    document["headset"] = toArray(headset);
    document["musicBot"] = toArray(musicBot);
    document["freeSpeech"] = toArray(freeSpeech);
    document["version"] = kVersion;
    return json_qt::dump(document);
}

QCoro::Task<bool> HotkeySettingDataProvider::storeHotkeySetting(HotkeyKeys speech, HotkeyKeys microphone,
                                                                HotkeyKeys headset, HotkeyKeys musicBot,
                                                                HotkeyKeys freeSpeech)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    const QString text = documentText(speech, microphone, headset, musicBot, freeSpeech);
    auto call = providers::guarded([=] { return app_api::VoiceSettingService().setVoiceSettingHotkey(text, uid, signature); });
    co_return (co_await std::move(call)).status;
}

bool HotkeySettingDataProvider::checkContains(const HotkeyKeys &a, const HotkeyKeys &b)
{
    const QSet<int> first(a.cbegin(), a.cend());
    const QSet<int> second(b.cbegin(), b.cend());
    return first.contains(second) || second.contains(first);
}

} // namespace zeph
