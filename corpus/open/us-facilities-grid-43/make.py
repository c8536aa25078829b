# Franklin Mountain Property Services - maintenance tech week, Google Sheets downloaded as .xlsx.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Sheet1"
ws["A1"] = "Maintenance Techs - Week of 8/16/27"
ws["A1"].font = Font(name="Arial", bold=True, size=12)
ws.append([])
ws.append(["Tech", "MON 16", "TUE 17", "WED 18", "THU 19", "FRI 20"])
for c in ws[3]:
    c.font = Font(name="Arial", bold=True)
    c.fill = PatternFill("solid", fgColor="FFFCE5CD")
rows = [
    ("Ruben Apodaca", "Sunland Park Plaza", "Sunland Park Plaza", "Sunland Park Plaza", "Sunland Park Plaza", "Sunland Park Plaza"),
    ("Cindy Marsh", "Cielo Vista Apts", "Cielo Vista Apts", "Cielo Vista Apts", "Cielo Vista Apts", "PTO"),
    ("Abel Ortiz", "Westside Medical Pavilion", "Westside Medical Pavilion", "Westside Medical Pavilion",
     "Westside Medical AM / Eastlake Storage PM", "Eastlake Storage"),
    ("Trent Walker", "Eastlake Storage", "Eastlake Storage", "Cielo Vista Apts", "Cielo Vista Apts", "Cielo Vista Apts (cover Cindy)"),
    ("Yesenia Luna", "Shop - parts inventory", "Westside Medical Pavilion", "Westside Medical Pavilion", "Westside Medical Pavilion",
     "Westside Medical Pavilion"),
]
for r in rows:
    ws.append(list(r))
    for c in ws[ws.max_row]:
        c.font = Font(name="Arial")
        c.alignment = Alignment(wrap_text=True, vertical="top")
ws.append([])
ws.append(["On call Sat/Sun: Trent  (915-555-0126)"])
ws.append(["Cielo Vista: make-ready units 104, 211, 310 before 8/23 move-ins"])
ws.column_dimensions["A"].width = 16
for col in "BCDEF":
    ws.column_dimensions[col].width = 26
wb.save("Maintenance Techs - Week of 8-16.xlsx")


# --- pin zip timestamps and document dates so every run writes the same bytes ---
def _pin(path, stamp):
    import zipfile, re
    with zipfile.ZipFile(path) as z:
        items = [(i.filename, z.read(i.filename)) for i in z.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in items:
            if name == "docProps/core.xml":
                data = re.sub(rb"(<dcterms:(?:created|modified)[^>]*>)[^<]*", lambda m: m.group(1) + stamp.encode(), data)
            zi = zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0))
            zi.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(zi, data)
_pin("Maintenance Techs - Week of 8-16.xlsx", "2027-08-13T21:00:00Z")
