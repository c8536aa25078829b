#!/usr/bin/python3
# Peinture Plateau Pro inc., Montréal: horaire hebdomadaire des peintres (Excel, en français).
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = Workbook()
ws = wb.active
ws.title = "Semaine 26"
bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
jaune = PatternFill("solid", fgColor="FFFFFF00")
rouge = PatternFill("solid", fgColor="FFFF7C80")
gris = PatternFill("solid", fgColor="FFBFBFBF")
entete = PatternFill("solid", fgColor="FFB4C6E7")

ws["A1"] = "PEINTURE PLATEAU PRO INC."
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "HORAIRE DES PEINTRES \u2014 Semaine du 2025-06-23"
ws["A2"].font = bold
ws["F2"] = "Mis à jour le 2025-06-25 16h"

hdr = ["Peintre", "lun 23", "mar 24", "mer 25", "jeu 26", "ven 27", "Notes"]
for i, h in enumerate(hdr, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = bold; c.fill = entete; c.border = box; c.alignment = Alignment(horizontal="center")

V, SD, CD = "Condos Verdun \u2013 3e étage", "4512 rue Saint-Denis (Plateau)", "Clinique dentaire Rosemont"
rows = [
    ("J-F Roy", "Condos Verdun \u2013 3e étage", "Condos Verdun", "idem", "idem", ""),
    ("Marc-André Lefebvre", "4512 rue Saint-Denis (Plateau)", "4512 St-Denis", "4512 St-Denis", "4512 St-Denis", "vacances ven."),
    ("Sophie Gagné", "Clinique dentaire Rosemont", "Clinique dentaire Rosemont", "malade", "Clinique dentaire Rosemont", "a appelé mer. soir"),
    ("Kevin O'Neill", "Condos Verdun", "AM Verdun / PM St-Denis", "Condos Verdun", "congé", ""),
    ("Patrice Bouchard", "4512 St-Denis", None, "4512 St-Denis", "4512 St-Denis", ""),
    ("Nadia Haddad", "vacances", "vacances", "vacances", "vacances", "de retour le 2 juillet"),
    ("Plâtre Poirier (sous-traitant)", None, None, "Clinique dentaire Rosemont", "Clinique dentaire Rosemont", "réparations plâtre"),
    ("À combler", None, None, "Resto Le Petit Bistro \u2013 Outremont", None, "soumission acceptée, 1 peintre"),
]
r = 5
for name, lun, mer, jeu, ven, note in rows:
    vals = {1: name, 2: lun, 4: mer, 5: jeu, 6: ven, 7: note}
    for col in range(1, 8):
        c = ws.cell(row=r, column=col, value=vals.get(col) or None)
        c.border = box
        v = vals.get(col)
        if v == "vacances": c.fill = jaune
        if v == "malade": c.fill = rouge
    r += 1
last = r - 1
ws.merge_cells(start_row=5, start_column=3, end_row=last, end_column=3)
c = ws.cell(row=5, column=3, value="FÊTE NATIONALE\n(férié)")
c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
c.font = bold
for rr in range(5, last + 1):
    ws.cell(row=rr, column=3).fill = gris

r = last + 2
ws.cell(row=r, column=1, value="Légende :").font = bold
ws.cell(row=r + 1, column=1, value="jaune").fill = jaune
ws.cell(row=r + 1, column=2, value="= vacances")
ws.cell(row=r + 2, column=1, value="rouge").fill = rouge
ws.cell(row=r + 2, column=2, value="= malade")
ws.cell(row=r + 3, column=1, value="idem = même chantier que la veille")
ws.cell(row=r + 5, column=1, value="Semaine prochaine : mardi 1er juillet, Fête du Canada (férié)")

ws.column_dimensions["A"].width = 30
for col in "BCDEF":
    ws.column_dimensions[col].width = 30
ws.column_dimensions["G"].width = 30
wb.save("Horaire peintres sem 2025-06-23.xlsx")
