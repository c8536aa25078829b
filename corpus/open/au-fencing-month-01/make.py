#!/usr/bin/python3
# Bellarine Fencing, Geelong: November planner by crew, Mon-Fri boxes only, old .xls workbook.
import datetime as dt, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

LA, BE, OG, TQ, HI, GR, LE, YD = ("Lara - 14 Kingston Bvd (Colorbond)", "Belmont - pool fence (Nguyen)", "Ocean Grove - timber paling",
    "Torquay - rural post & wire", "Highton - picket front", "Grovedale - Colorbond x3 lots", "Leopold - pool fence", "Yard - prefab panels")
W1 = [f"C1 {LA}", f"C2 {BE}", f"C3 {OG}"]
BOX = {3: W1, 4: ["MELBOURNE CUP - PUBLIC HOLIDAY"], 5: W1, 6: W1, 7: W1,
 10: [f"C1 {LA}", f"C2 {TQ} + Geelong Post Driving (sub)", f"C3 {OG}"],
 11: [f"C1 {LA}", f"C2 {TQ}", f"C3 {OG}"],
 12: ["Baz - A/L 12-14 Nov", f"C1 {LA}", f"C2 {TQ}", f"C3 {HI}"],
 13: [f"C1 (Jono only) {LA}", f"C2 {TQ}", f"C3 {HI}"],
 14: [f"C1 (Jono only) {LA}", f"C2 {TQ}", f"C3 {HI}"],
 17: [f"C1 {LA} - finish", f"C2 {TQ}", f"C3 {HI}"],
 18: ["C1 Newtown - gate repair", f"C2 {TQ}", f"C3 {HI}", "Simmo - Highton (help C3 with posts)"],
 19: [f"C1 {GR}", f"C2 {TQ}", f"C3 {HI}"],
 20: [f"C1 {GR}", f"C2 {TQ}", "C3 Highton - Hayden"],
 21: [f"C1 {GR}", f"C2 {TQ} - finish", f"C3 {HI}"],
 24: [f"C1 {GR}", f"C2 {LE}", f"C3 {HI}"],
 25: [f"C1 {GR}", f"C2 {LE}", f"C3 {HI}"],
 26: [f"C1 {GR}", f"C2 {LE}", f"C3 {HI}"],
 27: [f"C1 {GR}", f"C2 {LE}", f"C3 {HI} - finish"],
 28: [f"C1 {GR}", f"C2 {LE}", f"C3 {YD}", "Waurn Ponds - quote/measure - ??"],
}

def build(path):
    wb = Workbook()
    ws = wb.active
    ws.title = "NOV"
    thin = Side(style="thin", color="FF000000")
    box = Border(left=thin, right=thin, top=thin, bottom=thin)
    ph = PatternFill("solid", fgColor="FFFFC000")
    ws.merge_cells("A1:E1")
    ws["A1"] = "BELLARINE FENCING - NOVEMBER 2025"
    ws["A1"].font = Font(bold=True, size=15); ws["A1"].alignment = Alignment(horizontal="center")
    ws["A2"] = "CREW 1 = Jono + Baz     CREW 2 = Pete + Simmo     CREW 3 = Hayden + Kai (app)"
    ws["A2"].font = Font(bold=True, color="FF1F4E78")
    for i, n in enumerate(["MON", "TUE", "WED", "THU", "FRI"]):
        c = ws.cell(row=4, column=1 + i, value=n)
        c.font = Font(bold=True); c.alignment = Alignment(horizontal="center"); c.border = box
        ws.column_dimensions["ABCDE"[i]].width = 40
    d = dt.date(2025, 11, 3)
    r = 5
    while d.month == 11:
        if d.weekday() < 5:
            col = d.weekday() + 1
            c = ws.cell(row=r, column=col, value="\n".join([str(d.day)] + BOX.get(d.day, [])))
            c.alignment = Alignment(wrap_text=True, vertical="top"); c.border = box
            if d.day == 4: c.fill = ph
            if d.weekday() == 4:
                ws.row_dimensions[r].height = 95
                r += 1
        d += dt.timedelta(1)
    ws.cell(row=r + 1, column=1, value="Sat 1/11 & Sun 2/11 - no work. Weekends not shown.")
    ws.cell(row=r + 2, column=1, value="Utes: C1 = Ranger 1, C2 = Hilux, C3 = Ranger 2. Post driver with C2 Torquay.")
    wb.save(path)

tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Planner NOV 2025.xlsx")
build(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-au-fencing-month-01", "--headless",
                "--convert-to", "xls", "--outdir", ".", src], check=True, capture_output=True)
shutil.rmtree(tmp)
