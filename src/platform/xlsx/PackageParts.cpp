#include "platform/xlsx/PackageParts.h"

#include <chrono>
#include <cstdio>

#include "platform/xlsx/Range.h"
#include "platform/xlsx/XmlText.h"

namespace xlsx::detail {
namespace {

const char kXmlHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// A sheet's name in a reference: always quoted, quotes doubled ('it''s'!$1:$3).
std::string SheetReference(const std::string& name) {
  std::string q = "'";
  for (char ch : name) {
    q += ch;
    if (ch == '\'') q += '\'';
  }
  return q + "'!";
}

}  // namespace

std::string ContentTypes(int sheets) {
  std::string x = kXmlHead;
  x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
       "<Override PartName=\"/docProps/app.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
       "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
       "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
       "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
  for (int i = 1; i <= sheets; ++i)
    x += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i) +
         ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
  x += "</Types>";
  return x;
}

std::string PackageRelations() {
  return std::string(kXmlHead) +
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" Target=\"docProps/app.xml\"/>"
         "</Relationships>";
}

std::string AppProperties() {
  return std::string(kXmlHead) +
         "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
         "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
         "<Application>Microsoft Excel</Application><DocSecurity>0</DocSecurity><ScaleCrop>false</ScaleCrop>"
         "</Properties>";
}

std::string CoreProperties() {
  using namespace std::chrono;
  const sys_seconds now = floor<seconds>(system_clock::now());
  const sys_days day = floor<days>(now);
  const year_month_day date(day);
  const hh_mm_ss time(now - day);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02uT%02ld:%02ld:%02ldZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                static_cast<long>(time.seconds().count()));
  return std::string(kXmlHead) +
         "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
         "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<dc:creator></dc:creator><cp:lastModifiedBy></cp:lastModifiedBy>"
         "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" + stamp + "</dcterms:created>"
         "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">" + stamp + "</dcterms:modified></cp:coreProperties>";
}

std::string WorkbookRelations(int sheets) {
  std::string x = kXmlHead;
  x += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  for (int i = 1; i <= sheets; ++i)
    x += "<Relationship Id=\"rId" + std::to_string(i) +
         "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet" +
         std::to_string(i) + ".xml\"/>";
  x += "<Relationship Id=\"rId" + std::to_string(sheets + 1) +
       "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>";
  x += "</Relationships>";
  return x;
}

std::string WorkbookXml(const std::vector<const Worksheet*>& sheets, int active) {
  std::string x = kXmlHead;
  x += "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
       "<bookViews><workbookView";
  if (active > 0) x += " activeTab=\"" + std::to_string(active) + "\"";
  x += "/></bookViews><sheets>";
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    x += "<sheet name=\"";
    AppendAttribute(x, sheets[i]->Name());
    x += "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"rId" + std::to_string(i + 1) + "\"/>";
  }
  x += "</sheets>";
  // The rows and columns printed on every page: columns first, as the spreadsheet writes them.
  std::string names;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const PageSetup& p = sheets[i]->pageSetup;
    if (p.printTitleRows.empty() && p.printTitleColumns.empty()) continue;
    const std::string sheet = SheetReference(sheets[i]->Name());
    std::string ref;
    if (!p.printTitleColumns.empty()) {
      const Range r = Range::Parse(p.printTitleColumns);
      ref += sheet + "$" + ColumnName(r.col1) + ":$" + ColumnName(r.col2);
    }
    if (!p.printTitleRows.empty()) {
      const Range r = Range::Parse(p.printTitleRows);
      if (!ref.empty()) ref += ",";
      ref += sheet + "$" + std::to_string(r.row1) + ":$" + std::to_string(r.row2);
    }
    names += "<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"" + std::to_string(i) + "\">";
    AppendFormula(names, ref);
    names += "</definedName>";
  }
  if (!names.empty()) x += "<definedNames>" + names + "</definedNames>";
  x += "</workbook>";
  return x;
}

}  // namespace xlsx::detail
