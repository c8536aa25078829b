# Harpeth Builders - December field calendar (Mon-Fri boxes), Excel.
import openpyxl, datetime
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

N = "HV - Phil / Framing crew\nEN - Renee / Concrete crew\nFD - Finish crew\nBM - Tyrell, Eddie"
box = {d: N for d in [2, 3, 4, 6, 9, 10, 13, 16, 18, 23]}
box[5] = N + "\nJake - dr appt (all day)"
box[11] = "RAIN\nHV - Phil / Framing crew\nEN - Renee only (check tarps)\nConcrete crew to shop - clean forms\nFD - Finish crew\nBM - Tyrell, Eddie"
box[12] = N + "\nTim - PTO"
box[17] = "HV - Phil / Framing crew\nEN - POUR 7am: Renee, Concrete crew, Tyrell, Eddie\nFD - Finish crew"
box[18] = "HV - Phil / Framing crew\nEN - Renee / Concrete crew\nFD - Finish crew\nBM - Tyrell, Eddie, Abel\nAbel - PTO"
box[19] = "HV - Phil / Framing crew\nEN - Renee / Concrete crew\nFD - Finish crew + Eddie (demo)\nBM - Tyrell, Eddie"
box[20] = "HV - Phil / Framing crew\nEN - Renee / Concrete crew + Tyrell, Eddie (backfill)\nFD - Finish crew\nBM - cabinet delivery 8am, need 2 to unload - ???"
box[24] = "CHRISTMAS EVE - 1/2 DAY (off at noon)\n" + N
box[25] = "MERRY CHRISTMAS\nCLOSED"
box[26] = "Skeleton crew:\nHV - Phil, Lonnie\nEN - Buck (heaters on slab)\nAll others off"
box[27] = "Skeleton crew:\nHV - Lonnie, Rafael\nAll others off"
box[30] = "HV - Phil / Framing crew\nEN - Renee / Concrete crew\nFD - Finish crew"
box[31] = "NEW YEAR'S EVE - off at 3\n" + N

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Dec 2024"
thin = Side(style="thin", color="FF595959")
ws.merge_cells("A1:E1")
ws["A1"] = "HARPETH BUILDERS - FIELD CALENDAR"
ws["A1"].font = Font(bold=True, size=14)
ws.merge_cells("A2:E2")
ws["A2"] = "DECEMBER 2024"
ws["A2"].font = Font(bold=True, size=18, color="FFC00000")
ws["A2"].alignment = Alignment(horizontal="center")
for i, d in enumerate(["MON", "TUE", "WED", "THU", "FRI"]):
    c = ws.cell(3, 1 + i, d)
    c.font = Font(bold=True, color="FFFFFFFF")
    c.fill = PatternFill("solid", fgColor="FF375623")
    c.alignment = Alignment(horizontal="center")
row = 4
d = datetime.date(2024, 12, 2)
while d.month == 12:
    for i in range(5):
        day = d + datetime.timedelta(i)
        if day.month != 12:
            continue
        c = ws.cell(row, 1 + i, datetime.datetime(day.year, day.month, day.day))
        c.number_format = "d"
        c.font = Font(bold=True)
        c.alignment = Alignment(horizontal="left")
        t = ws.cell(row + 1, 1 + i, box.get(day.day))
        t.alignment = Alignment(wrap_text=True, vertical="top")
        t.font = Font(size=9)
        if day.day in (25,):
            t.fill = PatternFill("solid", fgColor="FFC6EFCE")
            t.font = Font(bold=True, size=12, color="FF006100")
        for rr in (row, row + 1):
            ws.cell(rr, 1 + i).border = Border(left=thin, right=thin, top=thin, bottom=thin)
    ws.row_dimensions[row + 1].height = 95
    row += 2
    d += datetime.timedelta(7)
row += 1
key = ["CREWS:",
       "Framing crew = Lonnie Pierce (lead), Rafael Ortiz, Jake Barnes, Tim Collier",
       "Finish crew = Darnell Hayes (lead), Ken Yoshida, Abel Garcia",
       "Concrete crew = Buck Henson (lead), Mario Ruiz, Shane Cobb",
       "Supers: Phil Wagner (HV), Renee Carter (EN)     Laborers: Tyrell Moss, Eddie Lang",
       "",
       "JOBS:  HV = Hillsboro Village mixed-use, 2100 Belcourt Ave   EN = East Nash townhomes Bldg B, 1100 Porter Rd",
       "FD = Franklin Dental Arts TI, 1500 Mallory Ln   BM = Belle Meade res - kitchen addition (Whitman)"]
for i, k in enumerate(key):
    ws.cell(row + i, 1, k)
ws.cell(row, 1).font = Font(bold=True)
for col in "ABCDE":
    ws.column_dimensions[col].width = 34
wb.save("Field Calendar DEC 2024.xlsx")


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
_pin("Field Calendar DEC 2024.xlsx", "2024-11-29T20:00:00Z")
