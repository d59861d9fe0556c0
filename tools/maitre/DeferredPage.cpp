/*
 * Builds a page's widget once, on the first show or the first call for it, and afterwards hands
 * back the same one.
 */
#include "DeferredPage.h"

#include "WindowZoom.h"

#include <QVBoxLayout>

#include <utility>

DeferredPage::DeferredPage(std::function<QWidget *(QWidget &page)> make, QWidget *parent)
    : QWidget(parent), make_(std::move(make)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QWidget &DeferredPage::Content() {
    if (content_ == nullptr) {
        const auto make = [this] {
            content_ = make_(*this);
            // Dropping the function frees what it captured; content_ is already set, so it is not
            // called again.
            make_ = nullptr;
            layout()->addWidget(content_);
        };
        if (WindowZoom *zoom = WindowZoom::Of(this)) {
            zoom->AddControls(make);
        } else {
            make();
        }
    }
    return *content_;
}

void DeferredPage::showEvent(QShowEvent *event) {
    Content();
    QWidget::showEvent(event);
}
