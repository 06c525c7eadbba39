#pragma once

// The share-plan purchase holder on the test service's purchase routes, for the holder's and
// the dialogs' tests (not part of any library).

#include "data/data/channel_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/data/voice/screen_share_data_provider.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_account_payloads.h"
#include "logic/bloc/screen_share/screen_share_purchase_bloc.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

namespace screen_share_purchase_test {

using json_qt::Json;
using zeph::ScreenSharePurchaseBloc;
using zeph::ScreenSharePurchasePayMethod;
using zeph::ScreenSharePurchaseState;

const QString kCreateOrder = QStringLiteral("/screenSharing/v1/createOrder");
const QString kGoods = QStringLiteral("/screenSharing/v1/goods");

class PurchaseFixture : public provider_test::ProviderTest {
protected:
    PurchaseFixture()
        : ProviderTest(provider_test::ProviderTestOptions{.mockEngine = true, .defaultRoutes = true, .timeScale = 0.01})
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        ScreenSharePurchaseBloc::Parts parts;
        parts.server = &zeph::ScreenShareDataProvider::instance();
        parts.repository = &zeph::ImRepository::instance();
        parts.channels = &zeph::ChannelDataProvider::instance();
        parts.nowMs = [this] { return QDateTime::currentMSecsSinceEpoch() + m_clockAhead; };
        m_bloc = std::make_unique<ScreenSharePurchaseBloc>(parts);
    }

    void TearDown() override
    {
        if (m_bloc) {
            m_bloc->closeHolder();
            m_bloc.reset();
        }
        ProviderTest::TearDown();
    }

    [[nodiscard]] const ScreenSharePurchaseState &state() const { return m_bloc->state(); }
    [[nodiscard]] bool settle() { return test_support::waitFor([this] { return !m_bloc->isBusy(); }); }
    void add(zeph::ScreenSharePurchaseEvent event) { m_bloc->add(std::move(event)); }

    void control(const Json &body)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(m_base + QStringLiteral("/__fake/screenShare/purchase")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = network.post(request, json_qt::dumpBytes(body));
        ASSERT_TRUE(test_support::waitFor([&] { return reply->isFinished(); }));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        reply->deleteLater();
    }

    /// Opens and waits until the first order shows (or, `expectOrder` false, until all settled).
    void open(bool expectOrder = true)
    {
        add(zeph::ScreenSharePurchaseDialogOpen{});
        if (expectOrder) {
            ASSERT_TRUE(test_support::waitFor([this] { return !state().currentPurchaseOrder.orderNo.isEmpty(); }));
        }
        ASSERT_TRUE(settle());
    }

    /// The orders asked for, as "<goodsId><payType>".
    [[nodiscard]] QStringList ordersAsked() const
    {
        QStringList asked;
        for (const auto &request : requestsTo(kCreateOrder)) {
            const Json body = request.json();
            asked << QString::number(body.value("goodsId", qint64(-1))) + QString::fromStdString(body.value("payType", ""));
        }
        return asked;
    }

    static std::shared_ptr<zeph::StPaymentRet> payment(const char *status, const char *orderType, const char *name, qint64 endSecs)
    {
        auto record = std::make_shared<zeph::StPaymentRet>();
        record->transactionId = QStringLiteral("t-1");
        record->status = QString::fromLatin1(status);
        record->orderType = QString::fromLatin1(orderType);
        record->goodsName = QString::fromUtf8(name);
        record->endTime = endSecs;
        return record;
    }

    qint64 m_clockAhead = 0;
    std::unique_ptr<ScreenSharePurchaseBloc> m_bloc;
};

} // namespace screen_share_purchase_test
