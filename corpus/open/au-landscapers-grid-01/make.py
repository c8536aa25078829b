#!/usr/bin/python3
# Greenline Landscapes, Brisbane - weekly crew sheet kept in Excel by the office.
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = Workbook()
ws = wb.active
ws.title = "Wk 21-04"

grey = PatternFill("solid", fgColor="FFBFBFBF")
green = PatternFill("solid", fgColor="FFD8E4BC")
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)

ws["A1"] = "GREENLINE LANDSCAPES PTY LTD  -  CREW SCHEDULE"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Week commencing 21/04/2025"
ws["A2"].font = Font(bold=True)
ws["F2"] = "Printed 17/04/2025"

hdr = ["Crew", "Mon 21/4", "Tue 22/4", "Wed 23/4", "Thu 24/4", "Fri 25/4", "Sat 26/4", "Ute"]
for i, h in enumerate(hdr, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True)
    c.fill = green
    c.border = box
    c.alignment = Alignment(horizontal="center")

D = '"'
rows = [
    ("Shane O'Brien (LH)", "Ascot \u2013 Lancaster Rd", D, D, "Chermside \u2013 mulch (OT)", "Hilux 1"),
    ("Kirra Walsh", "Kedron Pk turf", D, "AM Kedron Pk / PM Hendra", None, "Hilux 2"),
    ("Tom N.", "Ascot \u2013 Lancaster Rd", "Ascot / Hendra", "Ascot", None, "Hilux 1"),
    ("Jayden (app)", "TAFE", "Ascot \u2013 w/ Shane", D, None, "Hilux 1"),
    ("Mick Harris", "Hendra irrigation", D, None, "Chermside \u2013 mulch (OT)", "Isuzu tipper"),
    ("Luis Ferreira", "A/L", "A/L", "A/L", None, ""),
    ("Brodie", "Yard \u2013 service mowers", "Kedron Pk turf", "Kedron Pk turf", None, "Hilux 2"),
    ("Priya Singh", "Hendra irrigation", "Hendra", "Hendra", None, "Isuzu tipper"),
]
r = 5
for name, tue, wed, thu, sat, ute in rows:
    ws.cell(row=r, column=1, value=name).border = box
    for col, v in ((3, tue), (4, wed), (5, thu), (7, sat), (8, ute)):
        c = ws.cell(row=r, column=col, value=v)
        c.border = box
        if v == D:
            c.alignment = Alignment(horizontal="center")
    r += 1
last = r - 1

# public holiday columns
ws.merge_cells(start_row=5, start_column=2, end_row=last, end_column=2)
ws.cell(row=5, column=2, value="EASTER MONDAY\nPUBLIC HOLIDAY")
ws.merge_cells(start_row=5, start_column=6, end_row=last, end_column=6)
ws.cell(row=5, column=6, value="ANZAC DAY\nPUBLIC HOLIDAY")
for col in (2, 6):
    c = ws.cell(row=5, column=col)
    c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
    c.font = Font(bold=True)
    for rr in range(5, last + 1):
        ws.cell(row=rr, column=col).fill = grey
for rr in range(5, last + 1):
    ws.cell(row=rr, column=7).fill = PatternFill("solid", fgColor="FFF2F2F2")

n = last + 2
ws.cell(row=n, column=1, value="NOTES").font = Font(bold=True)
ws.cell(row=n + 1, column=1, value="Kedron Pk turf delivery Wed 7am - need 2 on it to lay before the heat")
ws.cell(row=n + 2, column=1, value="Priya - doctor Thu arvo, leaving 1pm")
ws.cell(row=n + 3, column=1, value="Brodie - RDO Thu 24/4")
ws.cell(row=n + 4, column=1, value="Sat is OT - Chermside council mulch, 6am start")
ws.cell(row=n + 6, column=1, value='" = same as day before')

ws.column_dimensions["A"].width = 22
for col in "BCDEFG":
    ws.column_dimensions[col].width = 24
ws.column_dimensions["H"].width = 13
wb.save("Crew Schedule WC 21-04-25.xlsx")
