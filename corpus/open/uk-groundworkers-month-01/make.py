# Groundworks contractor, Swindon: Christmas period planner (4 weeks across the year end), Excel
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Xmas period planner 2026-27.xlsx"
WR, GW, HI, YD = "Wroughton 12 plots", "GWH car park", "Highworth farm track", "Yard"
WEEKS = [
    ["14/12", "15/12", "16/12", "17/12", "18/12"],
    ["21/12", "22/12", "23/12", "24/12", "25/12"],
    ["28/12", "29/12", "30/12", "31/12", "01/01"],
    ["04/01", "05/01", "06/01", "07/01", "08/01"],
]
BOX = {
    "14/12": [WR + " - Wayne, Ash, Marcus, Kieran (360)", GW + " - Dylan, Lewis"],
    "15/12": [WR + " - Wayne, Ash, Marcus, Kieran (360)", GW + " - Dylan, Lewis, Wiltshire Kerbing (sub)"],
    "16/12": [WR + " - Wayne, Ash, Marcus, Kieran (360)", GW + " - Dylan, Wiltshire Kerbing (sub)", "Lewis - college"],
    "17/12": [WR + " - Wayne, Ash, Marcus, Kieran (360)", GW + " - Dylan, Lewis, Wiltshire Kerbing (sub)"],
    "18/12": [WR + " - Wayne, Ash, Marcus, Kieran (360)", HI + " - Dylan, Lewis"],
    "21/12": [WR + " - Wayne, Ash, Marcus, Kieran (360)", GW + " - Dylan, Lewis, Agency lab"],
    "22/12": [WR + " - Wayne, Ash, Marcus, Kieran (360)", GW + " - Dylan, Lewis, Agency lab"],
    "23/12": [WR + " - Wayne, Ash, Marcus, Kieran (360)", GW + " - Dylan, Lewis", "Ash - A/L (back 4th)"],
    "24/12": ["HALF DAY - all to yard by 12, tidy up + Xmas dinner", "Ash - A/L"],
    "25/12": ["CHRISTMAS DAY"],
    "04/01": [WR + " - Wayne, Ash, Marcus, Kieran (360)", GW + " - Dylan"],
    "05/01": [WR + " - Wayne, Ash, Marcus, Kieran (360)", GW + " - Dylan, Lewis"],
    "06/01": [WR + " - Wayne, Ash, Marcus, Kieran (360)", GW + " - Dylan, Lewis", HI + " - NEED 2 (frost permitting)"],
    "07/01": [WR + " - Wayne, Ash, Marcus", "Kieran - Wroughton am, GWH pm (move 360)", GW + " - Dylan, Lewis"],
    "08/01": [WR + " - Wayne, Ash, Marcus, Kieran (360)", GW + " - Dylan, Lewis, Marcus"],
}
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wb = Workbook()
ws = wb.active
ws.title = "Xmas"
ws["A1"] = "SWINDON GROUNDWORKS - CHRISTMAS PERIOD PLANNER 2026/27"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Printed 10/12/2026 - shutdown Thu 24th (12 noon) to Fri 1st, back Mon 4th Jan"
for i, d in enumerate(["MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY"]):
    c = ws.cell(row=4, column=1 + i, value=d)
    c.font = Font(bold=True, color="FFFFFF")
    c.fill = PatternFill("solid", fgColor="C00000")
    c.alignment = Alignment(horizontal="center")
r = 5
for wk in WEEKS:
    for i, day in enumerate(wk):
        h = ws.cell(row=r, column=1 + i, value=day)
        h.font = Font(bold=True)
        h.border = box
    if wk[0] == "28/12":
        ws.merge_cells(start_row=r + 1, start_column=1, end_row=r + 1, end_column=5)
        c = ws.cell(row=r + 1, column=1, value="CHRISTMAS SHUTDOWN - Bank Hols Mon 28th (Boxing Day) & Fri 1st (New Year)\nEmergency cover: Wayne on call 07700 900811")
        c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
        c.fill = PatternFill("solid", fgColor="E2EFDA")
        c.font = Font(bold=True)
    else:
        for i, day in enumerate(wk):
            c = ws.cell(row=r + 1, column=1 + i, value="\n".join(BOX.get(day, [])))
            c.alignment = Alignment(wrap_text=True, vertical="top")
            c.border = box
            if day in ("25/12",):
                c.fill = PatternFill("solid", fgColor="E2EFDA")
    ws.row_dimensions[r + 1].height = 80
    r += 2
r += 1
ws.cell(row=r, column=1, value="Wroughton = 12 plots drainage & roads (Hallam Homes)   GWH = Great Western Hospital staff car park extension   Highworth = farm track, Mr Stacey")
ws.cell(row=r + 1, column=1, value="Kieran = 360 operator. Lewis = apprentice. Agency lab from Swindon Labour.")
for i in range(5):
    ws.column_dimensions[chr(65 + i)].width = 34
wb.properties.created = datetime.datetime(2026, 12, 7, 15, 0)
wb.properties.modified = datetime.datetime(2026, 12, 10, 9, 30)
wb.save(OUT)
