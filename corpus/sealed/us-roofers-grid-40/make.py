# Lowcountry Roofing - three-week look-ahead on one sheet (week row merged over M T W T F letters), Excel.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side
from openpyxl.utils import get_column_letter as L

yellow = PatternFill("solid", fgColor="FFFFFF00")
grey = PatternFill("solid", fgColor="FFD9D9D9")
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Look-ahead"
ws["A1"] = "LOWCOUNTRY ROOFING - 3 WEEK LOOK-AHEAD"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "updated 10/1/27"
weeks = ["WEEK OF 10/4/27", "WEEK OF 10/11/27", "WEEK OF 10/18/27"]
for i, w in enumerate(weeks):
    c0 = 2 + i * 5
    ws.merge_cells(start_row=4, start_column=c0, end_row=4, end_column=c0 + 4)
    ws.cell(4, c0, w).font = Font(bold=True)
    ws.cell(4, c0).alignment = Alignment(horizontal="center")
    ws.cell(4, c0).fill = grey
    for k, letter in enumerate("MTWTF"):
        c = ws.cell(5, c0 + k, letter)
        c.font = Font(bold=True)
        c.alignment = Alignment(horizontal="center")
ws.cell(5, 1, "NAME").font = Font(bold=True)
KIA, MTP, SUM, DT = "KIA", "MTP", "SUM", "DT"
plan = [
    ("Jamal Rivers (F)", [KIA] * 4 + [MTP] + [MTP] * 5 + [MTP] * 5),
    ("Dustin Cope", [KIA] * 4 + [MTP] + [MTP] * 5 + [MTP] * 5),
    ("Hector Salas", [KIA] * 4 + [MTP] + [MTP] * 5 + [MTP] * 2 + ["V", "V", MTP]),
    ("Travis Knox (F)", [SUM] * 5 + [SUM] * 5 + [DT] * 5),
    ("Pablo Ruiz", [SUM] * 5 + [SUM] * 5 + [DT] * 5),
    ("Will Grant", [SUM] * 5 + [SUM] * 3 + ["V", "V"] + [DT] * 5),
    ("Otto Frei (slate)", [DT] * 5 + [DT] * 5 + [DT] * 4 + [""]),
    ("Cal Moody", [DT] * 5 + [DT] * 5 + [DT] * 5),
    ("Reggie Bell", [KIA, KIA, SUM, SUM, SUM, SUM, "MTP/SUM", SUM, SUM, SUM, MTP, MTP, MTP, MTP, MTP]),
    ("OPEN", [""] * 13 + ["GAR", ""]),
]
for r, (name, cells) in enumerate(plan, start=6):
    ws.cell(r, 1, name)
    for k, v in enumerate(cells):
        c = ws.cell(r, 2 + k, v if v else None)
        c.alignment = Alignment(horizontal="center")
        c.border = box
        if v == "V":
            c.fill = yellow
# Hector's last-Friday cell kept its job code when his vacation was approved - shaded yellow by the office
ws.cell(8, 16).fill = yellow
ws.cell(8, 16).value = "MTP"
r = 6 + len(plan) + 1
for line in ["KEY:  KIA = Kiawah Island - Brennan res reroof   MTP = Mt Pleasant - Harbor Oaks HOA bldgs C-F",
             "      SUM = Summerville - standing seam (Oakbrook Baptist)   DT = Downtown - St. Philip St slate repair",
             "      GAR = Garden Club roof inspection (insurance)   V / yellow = vacation   (F) = foreman"]:
    ws.cell(r, 1, line)
    r += 1
ws.cell(r, 1, "Kiawah wraps Thu 10/7 - crew 1 to Mt Pleasant Fri.")
ws.column_dimensions["A"].width = 20
for k in range(15):
    ws.column_dimensions[L(2 + k)].width = 8
ws.column_dimensions[L(8)].width = 10
wb.save("3 Week Lookahead 10-4-27.xlsx")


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
_pin("3 Week Lookahead 10-4-27.xlsx", "2027-10-01T20:00:00Z")
