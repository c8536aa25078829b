#!/usr/bin/python3
# Entretien Capitale / Capital Janitorial, Ottawa-Gatineau: bilingual weekly cleaner schedule (Excel).
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

PO, TP, CH, LA = "Place du Portage III", "Tunney's Pasture - Bldg 7", "CHEO - admin wing", "Lansdowne - Aberdeen Pavilion"
RD = "Tournée / Rounds (PO, TP, CH)"
EV = "Lansdowne (événement / event) 22h"
ROWS = [
    ("Claude Bélanger (superviseur / supervisor)", [RD, RD, None, RD, RD]),
    ("Olivier Gauthier", [PO, PO, None, PO, "vacances / vacation"]),
    ("Nadia Benali", [PO, None, None, PO, PO]),
    ("Sandra Mendes", [PO, PO, None, PO, PO]),
    ("Pierre-Luc Ouimet", [PO, PO, None, "Portage / Tunney's", PO]),
    ("Jean-Baptiste Mukendi", [PO, PO, None, PO, PO]),
    ("Karen O'Neil", [TP, TP, None, TP, TP]),
    ("Linh Tran", [TP, TP, None, TP, "malade / sick"]),
    ("Mohamed Abdi", [TP, TP, None, TP, TP]),
    ("Ana Sofia Ruiz", [TP, "congé / day off", None, TP, TP]),
    ("Fatou Diallo", [CH, CH, EV, CH, CH]),
    ("Rachel Kim", [CH, CH, EV, CH, CH]),
    ("Thérèse Nadeau", [CH, CH, None, CH, CH]),
    ("Yves Lavoie", [LA, LA, EV, LA, LA]),
    ("À combler / To fill", [None, None, None, None, "Algonquin College - ACCE (strip & wax)"]),
]
wb = Workbook()
ws = wb.active
ws.title = "Semaine-Week 27"
bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
vert = PatternFill("solid", fgColor="FFC6EFCE")
rose = PatternFill("solid", fgColor="FFFFC7CE")
gris = PatternFill("solid", fgColor="FFBFBFBF")
ws["A1"] = "ENTRETIEN CAPITALE / CAPITAL JANITORIAL"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Horaire du soir / Evening schedule (17h-23h) \u2014 Semaine du / Week of 2026-06-29"
ws["A2"].font = bold
hdr = ["Employé(e) / Employee", "Lun/Mon 06-29", "Mar/Tue 06-30", "Mer/Wed 07-01", "Jeu/Thu 07-02", "Ven/Fri 07-03"]
for i, h in enumerate(hdr, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = bold; c.border = box; c.alignment = Alignment(horizontal="center", wrap_text=True)
ws.cell(row=3, column=4, value="FÊTE DU CANADA / CANADA DAY").font = Font(bold=True, color="FFC00000")
r = 5
for name, cells in ROWS:
    ws.cell(row=r, column=1, value=name).border = box
    for i, v in enumerate(cells):
        c = ws.cell(row=r, column=2 + i, value=v)
        c.border = box; c.alignment = Alignment(wrap_text=True)
        if v and v.startswith("vacances"): c.fill = vert
        if v and (v.startswith("malade") or v.startswith("congé")): c.fill = rose
        if i == 2 and v is None: c.fill = gris
    r += 1
r += 1
ws.cell(row=r, column=1, value="Mer/Wed 07-01 : édifices fermés / buildings closed. Équipe événement Lansdowne seulement / Lansdowne event crew only.")
ws.cell(row=r + 1, column=1, value="Vacances / Vacation : Olivier 2-3 juillet / July 2-3")
ws.cell(row=r + 3, column=1, value="Légende / Legend:").font = bold
ws.cell(row=r + 4, column=1, value="vert / green = vacances / vacation").fill = vert
ws.cell(row=r + 5, column=1, value="rose / pink = malade, congé / sick, day off").fill = rose
ws.cell(row=r + 6, column=1, value="gris / grey = férié / stat holiday").fill = gris
ws.column_dimensions["A"].width = 42
for col in "BCDEF":
    ws.column_dimensions[col].width = 24
wb.save("Horaire-Schedule 2026-06-29.xlsx")
