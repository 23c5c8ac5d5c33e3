#pragma once

#include "document/FileDetails.h"

#include <QDialog>
#include <array>

class QLineEdit;

namespace qb::views {

// The stored MP3 data of a file: the four technical fields read-only, the
// six tag fields editable. "Update info" hands the fields back; the stored
// record changes only through the caller.
class CMp3InfoDlg final : public QDialog
{
    Q_OBJECT

public:
    CMp3InfoDlg(const QString& fileName, const document::Mp3Fields& fields, QWidget* parent = nullptr);

    // The fields as they are to be stored: "~" made "_", an empty field " ".
    // A field the user left as it was keeps its stored bytes.
    document::Mp3Fields fields() const;
    QLineEdit* edit(std::size_t field) const { return m_edits.at(field); }

private:
    document::Mp3Fields m_stored;
    std::array<QString, document::kMp3FieldCount> m_shown;
    std::array<QLineEdit*, document::kMp3FieldCount> m_edits{};
};

} // namespace qb::views
