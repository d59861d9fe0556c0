// A tab's page whose content is made when it is first needed: when the page shows, when the
// window asks for it (after its first paint), or when the program reaches for the content.
// The window's first paint then waits only for the tab on show. The content, made inside the
// page, takes the window's zoom on show.
#ifndef ZOLTE_DEFERREDPAGE_H
#define ZOLTE_DEFERREDPAGE_H

#include <QWidget>

#include <functional>

class DeferredPage : public QWidget {
  public:
    // make builds the content as a child of the page it is given.
    DeferredPage(std::function<QWidget *(QWidget &page)> make, QWidget *parent = nullptr);

    // The content, made first if it is not yet.
    QWidget &Content();
    bool IsMade() const { return content_ != nullptr; }

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    std::function<QWidget *(QWidget &page)> make_;
    QWidget *content_ = nullptr;
};

#endif
