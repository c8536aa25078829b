# Painting contractor, Galway: two weeks of jobs stacked on one Excel sheet
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Jobs Wk14-15.xlsx"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
SP, CM, GC, OL, RK, UR = ("Salthill - Seapoint apts (common areas)", "Knocknacarra - 14 Cimín Mór (full house)",
    "Galway Clinic - outpatients corridor", "Oranmore Lodge Hotel - bedrooms 1-12", "Renmore - Mrs Kelly (hall/stairs)",
    "University Rd - student house")
WEEKS = [
    ("WEEK 14", ["MON 30", "TUE 31", "WED 1", "THU 2", "FRI 3"], [
        (SP, ["Declan, Maeve", "Declan, Maeve", "Declan, Maeve", "Declan, Maeve, Ronan", "Declan, Maeve (1pm finish)"]),
        (CM, ["Tommy, Liam", "Tommy, Liam", "Tommy, Liam, Ronan", "Tommy, Liam", "Tommy, Liam (1pm)"]),
        (GC, ["Hughes Spray (sub)", "Hughes Spray (sub)", None, None, None]),
        (OL, ["Podge, Ronan", "Podge, Ronan", "Podge", "Podge, Marta (agency)", "Podge, Marta (agency)"]),
        (RK, [None, None, None, "Liam", None]),
        (UR, [None] * 5),
        ("HOLS", [None] * 5),
    ], None),
    ("WEEK 15", ["MON 6", "TUE 7", "WED 8", "THU 9", "FRI 10"], [
        (SP, [None, "Declan, Maeve", "Declan, Maeve", "Declan", "Declan"]),
        (CM, [None, "Tommy, Liam", "Tommy, Liam", "Tommy, Liam, Maeve", "snag - Tommy"]),
        (GC, [None, None, "Hughes Spray (sub)", "Hughes Spray (sub)", None]),
        (OL, [None, "Podge, Ronan, Marta (agency)", "Podge, Ronan, Marta (agency)", "Podge, Ronan", "Podge, Ronan, Liam"]),
        (RK, [None, None, None, None, "TBC"]),
        (UR, [None] * 5),
        ("HOLS", [None, None, None, "Maeve", "Maeve"]),
    ], "EASTER MONDAY - BANK HOLIDAY"),
]
wb = Workbook()
ws = wb.active
ws.title = "Jobs"
ws["A1"] = "CORRIB PAINTING & DECORATING - JOBS - WEEKS 14 & 15 2026"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Good Friday - finish 1pm, no site work after"
r = 4
for wk, heads, rows, mon_banner in WEEKS:
    c = ws.cell(row=r, column=1, value=wk)
    c.font = Font(bold=True, size=12, color="FFFFFF")
    c.fill = PatternFill("solid", fgColor="548235")
    for i, h in enumerate(heads, 2):
        hc = ws.cell(row=r, column=i, value=h)
        hc.font = Font(bold=True)
        hc.alignment = Alignment(horizontal="center")
        hc.border = box
    ws.cell(row=r, column=7, value="Notes").font = Font(bold=True)
    r += 1
    top = r
    for job, cells in rows:
        ws.cell(row=r, column=1, value=job).border = box
        if job == "HOLS":
            ws.cell(row=r, column=1).font = Font(bold=True)
        for i, v in enumerate(cells, 2):
            cc = ws.cell(row=r, column=i, value=v)
            cc.border = box
            cc.alignment = Alignment(wrap_text=True)
            if job == "HOLS" and v:
                cc.fill = PatternFill("solid", fgColor="FFFF00")
        if job == UR:
            ws.cell(row=r, column=7, value="ON HOLD - waiting on landlord")
            for col in range(1, 7):
                ws.cell(row=r, column=col).font = Font(color="808080", italic=True)
        if job == GC:
            ws.cell(row=r, column=7, value="Sprayers - out of hours only")
        r += 1
    if mon_banner:
        ws.merge_cells(start_row=top, start_column=2, end_row=r - 2, end_column=2)
        b = ws.cell(row=top, column=2, value=mon_banner)
        b.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True, text_rotation=90)
        b.fill = PatternFill("solid", fgColor="D9D9D9")
        b.font = Font(bold=True)
    r += 1
ws.cell(row=r, column=1, value="Pádraig to price Salthill phase 2 - Thurs wk 15")
ws.cell(row=r + 1, column=1, value="Printed 27/03/2026")
ws.column_dimensions["A"].width = 44
for col in "BCDEF":
    ws.column_dimensions[col].width = 24
ws.column_dimensions["G"].width = 34
wb.properties.created = datetime.datetime(2026, 3, 20, 12, 0)
wb.properties.modified = datetime.datetime(2026, 3, 27, 17, 0)
wb.save(OUT)
