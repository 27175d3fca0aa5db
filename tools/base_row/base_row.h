#pragma once
// The row of radio buttons in which both companion programs choose the base that values are
// entered in.

#include <QButtonGroup>
#include <QWidget>
#include <functional>

#include "number_text.h"

class QLineEdit;

/// Rewrites the value edit holds in base before in base now; text that is no value stays.
void RewriteInBase(QLineEdit& edit, Base before, Base now);

class BaseRow : public QWidget {
  public:
    explicit BaseRow(QWidget* pParent);

    /// The base chosen now; hexadecimal at first.
    Base Current() const;

    /// Calls onChange with the base chosen before and the one chosen now, whenever the choice
    /// changes.
    void OnChange(std::function<void(Base before, Base now)> onChange);

  private:
    QButtonGroup m_group;
    int m_nChosen = 0;
    std::function<void(Base, Base)> m_onChange;
};
