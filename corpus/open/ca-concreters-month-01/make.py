#!/usr/bin/python3
# Prairie Flatwork, Winnipeg: October crew calendar (Mon-Sat, no Sundays), LibreOffice Calc .ods.
import datetime as dt, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

WV, KD, SB, ST, SH = "Waverley West sidewalk (City)", "Kildonan driveways", "St. Boniface garage pad", "Steinbach warehouse slab", "Shop - winterize"
BOX = {
 1: [f"{WV}: Ron, Jesse, Kurt, Cody", f"{ST} (prep): Amar, Tyler, Marcel"],
 2: [f"{WV}: Ron, Jesse, Kurt, Cody", f"{ST} (prep): Amar, Tyler, Marcel"],
 3: [f"{WV}: Ron, Jesse, Kurt, Cody", f"{ST} (prep): Amar, Tyler, Marcel"],
 6: [f"{WV}: Ron, Jesse, Kurt, Cody", f"{ST}: Amar, Tyler, Marcel"],
 7: [f"{WV}: Ron, Jesse, Kurt, Cody", f"{ST}: Amar, Tyler, Marcel"],
 8: [f"{WV}: Ron, Jesse, Kurt, Cody", f"{ST}: Amar, Tyler, Marcel"],
 9: [f"{ST} POUR 6am - ALL HANDS", "(Ron, Jesse, Kurt, Amar, Tyler, Marcel, Cody)"],
 10: [f"{ST} cure/finish: Amar, Tyler", f"{WV}: Ron, Jesse, Kurt, Cody", "Marcel - vac til 17th"],
 11: [f"{ST} cut joints: Tyler (OT)"],
 13: ["THANKSGIVING - STAT"],
 14: [f"{KD}: Ron, Jesse, Kurt", f"{WV}: Amar, Cody", f"{SB}: Tyler"],
 15: [f"{KD}: Ron, Jesse, Kurt", f"{WV}: Amar, Cody", f"{SB}: Tyler, Marcel"],
 16: [f"{KD}: Ron, Jesse, Kurt", f"{WV}: Amar, Cody", f"{SB}: Tyler"],
 17: [f"{KD}: Ron, Jesse, Kurt", f"{WV}: Amar, Cody", f"{SB}: Tyler"],
 20: [f"{KD}: Ron, Jesse, Kurt", f"{WV}: Amar, Cody, Marcel", f"{SB}: Tyler"],
 21: ["SNOW - NO WORK"],
 22: [f"{KD}: Ron, Jesse, Kurt", f"{WV}: Amar, Marcel", f"{SB}: Tyler"],
 23: [f"{KD}: Ron, Jesse", f"{WV}: Amar, Cody, Marcel, Kurt", f"{SB}: Tyler"],
 24: [f"{SB} POUR 7am: Tyler, Kurt, Ron", f"{WV}: Amar, Cody, Marcel", f"{KD}: Jesse, Kurt"],
 27: [f"{WV} (final): Amar, Cody, Marcel", f"{KD}: Ron, Jesse, Kurt", f"{SB} strip: Tyler"],
 28: [f"{WV} (final): Amar, Cody, Marcel", f"{KD}: Ron, Jesse, Kurt", f"{SB} strip: Tyler"],
 29: [f"{WV} (final): Amar, Cody, Marcel", f"{KD}: Ron, Jesse, Kurt", f"{SB} strip: Tyler"],
 30: [f"{SH}: Ron, Cody", f"{WV}: Amar, Marcel", f"{KD}: Jesse, Kurt", f"{SB}: Tyler"],
 31: [f"{SH}: Ron, Jesse, Kurt, Amar, Cody, Marcel, Tyler", f"{SB} backfill: ???"],
}

def build(path):
    wb = Workbook()
    ws = wb.active
    ws.title = "October"
    thin = Side(style="thin", color="FF404040")
    box = Border(left=thin, right=thin, top=thin, bottom=thin)
    satf = PatternFill("solid", fgColor="FFEDEDED")
    ws.merge_cells("A1:F1")
    ws["A1"] = "PRAIRIE FLATWORK LTD. - OCTOBER 2025"
    ws["A1"].font = Font(bold=True, size=15)
    for i, n in enumerate(["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]):
        c = ws.cell(row=2, column=1 + i, value=n)
        c.font = Font(bold=True); c.alignment = Alignment(horizontal="center"); c.border = box
        ws.column_dimensions["ABCDEF"[i]].width = 36
    d = dt.date(2025, 10, 1)
    r = 3
    while d.month == 10:
        if d.weekday() == 6:
            d += dt.timedelta(1)
            continue
        col = d.weekday() + 1
        top = ws.cell(row=r, column=col, value=d.strftime("%b ") + str(d.day))
        top.font = Font(bold=True); top.border = box
        body = ws.cell(row=r + 1, column=col, value="\n".join(BOX.get(d.day, [])) or None)
        body.alignment = Alignment(wrap_text=True, vertical="top"); body.border = box
        if col == 6:
            top.fill = satf; body.fill = satf
            ws.row_dimensions[r + 1].height = 90
            r += 2
        d += dt.timedelta(1)
    ws.row_dimensions[r + 1].height = 90
    ws.cell(row=r + 3, column=1, value="Crew: Ron Friesen (foreman), Jesse Klassen, Kurt Wiebe, Amar Dhillon, Tyler Penner, Marcel Lavallée, Cody")
    ws.cell(row=r + 4, column=1, value="Last pours before freeze-up - check forecast daily. Sundays off.")
    wb.save(path)

tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Crew calendar Oct 2025.xlsx")
build(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-ca-concreters-month-01", "--headless",
                "--convert-to", "ods", "--outdir", ".", src], check=True, capture_output=True)
shutil.rmtree(tmp)
