// The .xlsx reader: a whole workbook when the input is a zip ("PK"), else a
// workbook made around the input (sheet XML, 0x01, shared strings XML).
#include "SheetFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using qb::features::SheetFormat;
    if (size >= 2 && data[0] == 'P' && data[1] == 'K') {
        qb::fuzz::checkImport(SheetFormat::Xlsx, {data, size});
        return 0;
    }
    const auto [sheet, strings] = qb::fuzz::splitInput(data, size);
    const std::vector<std::uint8_t> zip = qb::fuzz::storedZip({
        {"xl/workbook.xml", "<workbook xmlns:r=\"r\"><sheets><sheet name=\"data_table\" r:id=\"rId1\"/>"
                            "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet},
        {"xl/sharedStrings.xml", strings},
    });
    qb::fuzz::checkImport(SheetFormat::Xlsx, zip);
    return 0;
}
