#!/usr/bin/python3
# Okanagan Fence & Gate, Kelowna: weekly sheet with the install crew and the service crew side by side (Excel).
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

DAYS = ["Mon 6/28", "Tue 6/29", "Wed 6/30", "Thu 7/1", "Fri 7/2", "Sat 7/3"]
LS, RT, WK, GL, SC, SH = ("Lakeshore Rd - cedar privacy 180'", "Rutland - chain link (SD23)", "West Kelowna - vinyl pool fence",
    "Glenmore - gate repairs (3 calls)", "Service calls", "Shop - build gates")
INSTALL = [
    ("Jake Dyck", [LS, LS, LS, None, LS, "Lakeshore (OT)"]),
    ("Ravi Brar", [LS, LS, LS, None, WK, None]),
    ("Connor Wall", [RT, RT, "Rutland / Lakeshore", None, RT, None]),
    ("Emma Ruiz", [RT, RT, RT, None, None, None]),
    ("Shane Tkachuk", [WK, WK, WK, None, WK, None]),
]
SERVICE = [
    ("Gord Hay", [SC, SC, GL, None, SC, None]),
    ("Mandeep Sahota", [SC, GL, SC, None, SC, None]),
    ("Lucky", [SH, SH, SH, None, SH, None]),
]
wb = Workbook()
ws = wb.active
ws.title = "This week"
bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
red = PatternFill("solid", fgColor="FFFF9999")
ws["A1"] = "OKANAGAN FENCE & GATE - CREW SHEET - Week of June 28"
ws["A1"].font = Font(bold=True, size=13)

def block(col0, title, rows):
    ws.cell(row=3, column=col0, value=title).font = bold
    for i, h in enumerate(["Name"] + DAYS):
        c = ws.cell(row=4, column=col0 + i, value=h)
        c.font = bold; c.border = box; c.alignment = Alignment(horizontal="center")
    r = 5
    for name, cells in rows:
        ws.cell(row=r, column=col0, value=name).border = box
        for i, v in enumerate(cells):
            c = ws.cell(row=r, column=col0 + 1 + i, value=v)
            c.border = box; c.alignment = Alignment(wrap_text=True)
        r += 1
    ws.merge_cells(start_row=5, start_column=col0 + 4, end_row=r - 1, end_column=col0 + 4)
    c = ws.cell(row=5, column=col0 + 4, value="CANADA DAY")
    c.font = bold; c.alignment = Alignment(horizontal="center", vertical="center")
    for rr in range(5, r):
        ws.cell(row=rr, column=col0 + 4).fill = red

block(1, "INSTALL CREW", INSTALL)
block(9, "REPAIR / SERVICE CREW", SERVICE)
ws["A12"] = "Fri 7/2 - long weekend, done by 2pm."
ws["A13"] = "Sat 7/3 - Jake OT on Lakeshore only (customer away till Sun)."
ws["I10"] = "Phones:"
ws["I10"].font = bold
for i, (n, p) in enumerate([("Gord", "250-555-0164"), ("Mandeep", "250-555-0127"), ("Luke 'Lucky' Perrault", "236-555-0190")]):
    ws.cell(row=11 + i, column=9, value=n)
    ws.cell(row=11 + i, column=10, value=p)
for col, w in zip("ABCDEFGHIJKLMNO", (16, 22, 22, 22, 12, 22, 16, 3, 16, 22, 22, 22, 12, 22, 10)):
    ws.column_dimensions[col].width = w
wb.save("Crew sheet wk of June 28.xlsx")
