#pragma once

#include "logic/bloc/create_area/create_area_bloc.h"
#include "ui/pages/home/create_area_look.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// The template list of the create page: one card per template and "返回".
class SelectedPlayerTypePage final : public QWidget {
    Q_OBJECT
public:
    SelectedPlayerTypePage(const QList<ModelType> &models, std::function<void(const QString &id)> onChoose,
                           std::function<void()> onBack, CreateAreaLook look = {}, QWidget *parent = nullptr);
};

} // namespace zeph
