#pragma once

#include "features/reports/ColourModel.h"

#include <QSpinBox>
#include <QWidget>
#include <array>

namespace qb::toolkit {
class CColorControl;
}

namespace qb::app {

class ReportQuestions;

// The colour page of the colour dialog: the hue and saturation field, the
// lightness bar, and the fields for red, green, blue, hue, saturation and
// lightness (0 to 255 each), kept in step with one another.
class CFarbePropPage final : public QWidget
{
    Q_OBJECT

public:
    enum Field
    {
        Red,
        Green,
        Blue,
        Hue,
        Saturation,
        Lightness
    };

    CFarbePropPage(ReportQuestions& questions, QWidget* parent = nullptr);

    // Shows a colour in every field and control.
    void setColour(features::Rgb colour);
    features::Rgb colour() const;

    QSpinBox* field(Field which) const { return m_fields[which]; }
    toolkit::CColorControl* hueSaturationField() const { return m_field; }
    toolkit::CColorControl* lightnessBar() const { return m_bar; }

signals:
    void colourChanged(qb::features::Rgb colour);
    // A double click in the hue and saturation field.
    void chosen();

private:
    void fieldEdited(Field which);
    void rgbEdited();
    void hslEdited();
    void controlPicked(bool fromBar);
    void writeFields(Field first, std::array<int, 3> values);
    void restoreFields();
    void setControls(double hue, double saturation, double lightness);

    ReportQuestions& m_questions;
    std::array<QSpinBox*, 6> m_fields{};
    std::array<int, 6> m_accepted{}; // the values before the last edit
    toolkit::CColorControl* m_field;
    toolkit::CColorControl* m_bar;
    bool m_writing = false;
    bool m_ready = false;
};

} // namespace qb::app
