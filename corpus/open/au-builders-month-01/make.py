#!/usr/bin/python3
# Kerr Built Homes, Brisbane: October planner, a Sunday-first month calendar in Excel.
import datetime as dt
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

YB, PD, RC, SL = "Yarrabilba Lot 23", "Paddington - 41 Latrobe Tce", "Redcliffe duplex", "Springfield Lakes Lot 9"
def std(w):
    if w == 1: return [f"{YB}: Steve, Darren, Ash", f"{PD}: Bruno, Jim", f"{RC}: Lachlan, Pav, Tegan"]
    if w == 3: return [f"{YB}: Steve, Darren, Ash, Tegan", f"{PD}: Bruno, Jim", f"{RC}: Lachlan, Pav"]
    if w == 4: return [f"{SL}: Steve, Darren", f"{YB}: Ash, Tegan", f"{PD}: Bruno, Jim", f"{RC}: Lachlan, Pav"]
    if w == 5: return [f"{SL}: Steve, Darren, Ash", f"{YB}: Tegan + Top Roofing (sub)", f"{PD}: Bruno, Jim", f"{RC}: Lachlan, Pav"]
BOX = {}
for d in (1, 2, 3): BOX[d] = std(1)
BOX[4] = std(1) + ["Toolbox + BBQ at yard 3pm"]
BOX[7] = ["QUEEN'S B'DAY (PH)"]
BOX[8] = std(1)
BOX[9] = ["Ash - A/L 9-11 Oct", f"{YB}: Steve, Darren", f"{PD}: Bruno, Jim", f"{RC}: Lachlan, Pav, Tegan"]
BOX[10] = std(1)
BOX[11] = ["Ash - A/L", f"{YB}: Steve, Darren", f"{PD}: Bruno, Jim", f"{RC}: Lachlan, Pav, Tegan"]
BOX[12] = [f"{RC}: Pav (Sat OT)"]
BOX[14] = std(3)
BOX[15] = [f"{YB}: Steve, Darren, Ash", f"{PD}: Bruno, Jim", f"{RC}: Lachlan, Pav", "Tegan - TAFE"]
BOX[16] = std(3)
BOX[17] = [f"{YB}: Steve, Darren, Ash, Tegan", f"{PD}: Bruno", f"{RC}: Lachlan, Pav"]
BOX[18] = std(3)
BOX[21] = std(4) + ["Springfield start - set out w/ surveyor 7am"]
BOX[22] = [f"{SL}: Steve, Darren, Lachlan", f"{YB}: Ash, Tegan", f"{PD}: Bruno, Jim", f"{RC}: Lachlan, Pav"]
for d in (23, 24, 25): BOX[d] = std(4)
for d in (28, 29, 31): BOX[d] = std(5)
BOX[30] = [f"{SL}: Steve, Darren, Ash, Lachlan, Pav (slab pour)", f"{YB}: Tegan + Top Roofing (sub)", f"{PD}: Bruno, Jim", f"{RC}: need 2"]

wb = Workbook()
ws = wb.active
ws.title = "Oct 24"
thin = Side(style="thin", color="FF595959")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wkend = PatternFill("solid", fgColor="FFF2F2F2")
ws.merge_cells("A1:G1")
ws["A1"] = "KERR BUILT HOMES - OCTOBER 2024"
ws["A1"].font = Font(bold=True, size=16)
ws["A1"].alignment = Alignment(horizontal="center")
for i, n in enumerate(["SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"]):
    c = ws.cell(row=2, column=1 + i, value=n)
    c.font = Font(bold=True); c.alignment = Alignment(horizontal="center"); c.border = box
    ws.column_dimensions["ABCDEFG"[i]].width = 34
first = dt.date(2024, 10, 1)
col = (first.weekday() + 1) % 7  # Sunday = 0
r = 3
for day in range(1, 32):
    lines = [str(day)] + BOX.get(day, [])
    c = ws.cell(row=r, column=1 + col, value="\n".join(lines))
    c.alignment = Alignment(wrap_text=True, vertical="top"); c.border = box
    if col in (0, 6): c.fill = wkend
    col += 1
    if col == 7:
        ws.row_dimensions[r].height = 110
        col = 0
        r += 1
ws.row_dimensions[r].height = 110
for rr in range(3, r + 1):
    for cc in range(1, 8):
        ws.cell(row=rr, column=cc).border = box
ws.cell(row=r + 2, column=1, value="Crew: Steve (super), Darren, Ash, Bruno, Jim, Lachlan, Pav, Tegan (app)")
wb.save("October 2024 planner.xlsx")
