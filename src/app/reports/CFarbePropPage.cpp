/*
 * Keeps six number fields and two colour controls showing one colour, so an edit in any of them
 * rewrites the others and emits colourChanged. The red, green and blue fields hold their values
 * directly. The hue, saturation and lightness fields are converted to and from the controls'
 * fractions through fractionToField and fieldToFraction. m_writing makes fieldEdited ignore
 * changes the page writes itself. m_accepted keeps the last good values so an out-of-range entry
 * can be rolled back. m_ready ignores signals raised while the page is still being built.
 */
#include "app/reports/CFarbePropPage.h"

#include "app/reports/ReportQuestions.h"
#include "toolkit/CColorControl.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>

namespace qb::app {
namespace {

using features::fieldToFraction;
using features::fractionToField;
using toolkit::CColorControl;

// A field with spin buttons that step within 0 ... 255; typed values
// beyond are let through so that the page can refuse them with a message.
class ColourSpinBox final : public QSpinBox
{
public:
    explicit ColourSpinBox(QWidget* parent) : QSpinBox(parent)
    {
        setRange(0, 9999);
        // With keyboard tracking off, valueChanged fires only when typing ends (Enter or focus
        // loss), so typing 200 is not checked as 2 and then 20.
        setKeyboardTracking(false);
    }
    // Arrow steps stay inside 0 to 255: at 250, a step of 10 gives 255.
    void stepBy(int steps) override { setValue(std::clamp(value() + steps, 0, 255)); }

protected:
    StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        if (value() > 0)
            enabled |= StepDownEnabled;
        if (value() < 255)
            enabled |= StepUpEnabled;
        return enabled;
    }
};

} // namespace

CFarbePropPage::CFarbePropPage(ReportQuestions& questions, QWidget* parent)
    : QWidget(parent), m_questions(questions),
      m_field(new CColorControl(CColorControl::Mode::HueSaturationField, this)),
      m_bar(new CColorControl(CColorControl::Mode::LightnessBar, this))
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Colors:"), this), 0, 0, 1, 2);
    grid->addWidget(m_field, 1, 0, 1, 5);
    grid->addWidget(m_bar, 1, 5);
    const QString labels[6] = {tr("&Red:"), tr("&Green:"), tr("&Blue:"),
                               tr("H&ue:"), tr("&Sat:"),   tr("&Lum:")};
    for (int i = 0; i < 6; ++i) {
        auto* spin = new ColourSpinBox(this);
        // The object name is the label text, including its & shortcut marker.
        spin->setObjectName(labels[i]);
        auto* label = new QLabel(labels[i], this);
        label->setBuddy(spin);
        // The red, green and blue fields go in columns 0 and 1, the hue, saturation and lightness
        // fields in columns 3 and 4; i % 3 picks row 2, 3 or 4.
        const int column = i < 3 ? 0 : 3;
        grid->addWidget(label, 2 + i % 3, column);
        grid->addWidget(spin, 2 + i % 3, column + 1);
        m_fields[static_cast<std::size_t>(i)] = spin;
        // The labels follow the Field order, so i converts straight to the matching Field.
        connect(spin, &QSpinBox::valueChanged, this, [this, i] { fieldEdited(static_cast<Field>(i)); });
    }
    connect(m_field, &CColorControl::picked, this, [this] { controlPicked(false); });
    connect(m_bar, &CColorControl::picked, this, [this] { controlPicked(true); });
    connect(m_field, &CColorControl::doubleClicked, this, &CFarbePropPage::chosen);
    // Set last, so any picked or valueChanged signal raised while building is ignored.
    m_ready = true;
}

void CFarbePropPage::setColour(features::Rgb colour)
{
    const features::Hsl hsl = features::toHsl(colour);
    setControls(hsl.hue, hsl.saturation, hsl.lightness);
    // Starting at Red writes red, green and blue; starting at Hue writes hue, saturation and
    // lightness. Either call also makes the values the new roll-back point.
    writeFields(Red, {colour.red, colour.green, colour.blue});
    writeFields(Hue,
                {fractionToField(hsl.hue), fractionToField(hsl.saturation), fractionToField(hsl.lightness)});
}

features::Rgb CFarbePropPage::colour() const
{
    return {m_fields[Red]->value(), m_fields[Green]->value(), m_fields[Blue]->value()};
}

void CFarbePropPage::writeFields(Field first, std::array<int, 3> values)
{
    // The previous flag is saved and restored instead of cleared, so a nested write cannot end the
    // suppression early.
    const bool was = std::exchange(m_writing, true);
    for (int i = 0; i < 3; ++i) {
        m_fields[static_cast<std::size_t>(first + i)]->setValue(values[static_cast<std::size_t>(i)]);
        m_accepted[static_cast<std::size_t>(first + i)] = values[static_cast<std::size_t>(i)];
    }
    m_writing = was;
}

void CFarbePropPage::restoreFields()
{
    const bool was = std::exchange(m_writing, true);
    for (std::size_t i = 0; i < 6; ++i)
        m_fields[i]->setValue(m_accepted[i]);
    m_writing = was;
}

void CFarbePropPage::setControls(double hue, double saturation, double lightness)
{
    m_field->setHsl(hue, saturation, lightness);
    m_bar->setHsl(hue, saturation, lightness);
}

void CFarbePropPage::fieldEdited(Field which)
{
    if (m_writing || !m_ready)
        return;
    // Every field is checked, not just the edited one. A bad value restores all six from
    // m_accepted; for example, typing 300 in Blue brings back the previous blue.
    for (const QSpinBox* spin : m_fields) {
        if (!features::isFieldValue(spin->value())) {
            restoreFields();
            m_questions.warn(tr("Please enter an integer between 0 and 255."));
            return;
        }
    }
    // Red, Green and Blue come first in Field, so this test selects the RGB path.
    if (which <= Blue)
        rgbEdited();
    else
        hslEdited();
}

void CFarbePropPage::rgbEdited()
{
    // colourChanged is emitted before the hue, saturation and lightness fields and the controls
    // are updated.
    const features::Rgb k = colour();
    for (std::size_t i = 0; i < 3; ++i)
        m_accepted[i] = m_fields[i]->value();
    emit colourChanged(k);
    const features::Hsl hsl = features::toHsl(k);
    writeFields(Hue,
                {fractionToField(hsl.hue), fractionToField(hsl.saturation), fractionToField(hsl.lightness)});
    setControls(hsl.hue, hsl.saturation, hsl.lightness);
}

void CFarbePropPage::hslEdited()
{
    // The typed hue, saturation and lightness values drive the controls directly instead of being
    // recomputed from the rounded RGB result.
    const double h = fieldToFraction(m_fields[Hue]->value());
    const double s = fieldToFraction(m_fields[Saturation]->value());
    const double l = fieldToFraction(m_fields[Lightness]->value());
    for (std::size_t i = 3; i < 6; ++i)
        m_accepted[i] = m_fields[i]->value();
    const features::Rgb k = features::toRgb({h, s, l});
    writeFields(Red, {k.red, k.green, k.blue});
    emit colourChanged(k);
    setControls(h, s, l);
}

void CFarbePropPage::controlPicked(bool fromBar)
{
    if (!m_ready)
        return;
    // A pick on the bar changes only lightness. It is copied into the field control first, so the
    // field's hue and saturation plus the bar's lightness form the current colour.
    if (fromBar)
        m_field->setHsl(m_field->hue(), m_field->saturation(), m_bar->lightness());
    const double h = m_field->hue(), s = m_field->saturation(), l = m_field->lightness();
    writeFields(Hue, {fractionToField(h), fractionToField(s), fractionToField(l)});
    const features::Rgb k = features::toRgb({h, s, l});
    writeFields(Red, {k.red, k.green, k.blue});
    emit colourChanged(k);
    setControls(h, s, l);
}

} // namespace qb::app
