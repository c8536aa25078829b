#!/usr/bin/python3
# Déneigement Outaouais inc., Gatineau: horaire de la semaine, tenu dans LibreOffice Calc (.ods).
import os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

AY, HU, PL, PG, VH, GA = "Aylmer (nuit)", "Hull (nuit)", "Plateau (nuit)", "Promenades Gatineau (stationnement)", "Trottoirs Vieux-Hull", "Garage (jour)"
GRID = [
    ("Sylvain Morin (contremaître)", [AY, AY, AY, AY, AY, "R", "R"], ""),
    ("Guillaume Lafleur", [HU, HU, HU, HU, "R", "R", HU], ""),
    ("Patrick Gendron", ["C", PL, PL, PL, PL, PL, "R"], "congé lundi (rdv notaire)"),
    ("Mélanie Dion", [PG, PG, "R", "R", "M", PG, PG], ""),
    ("Réal Charette", ["V", "V", "V", AY, AY, AY, "R"], "vacances jusqu'au jeudi inclus"),
    ("Dany Lachance", [PL, "R", "R", HU, "Hull / Plateau (nuit)", HU, HU], ""),
    ("Jonathan Séguin", [VH, VH, VH, VH, VH, "R", "R"], ""),
    ("Kevin Marleau", [GA, GA, None, GA, "R", "R", GA], "mécano"),
    ("Steph Bisson", ["R", "R", PG, PG, PG, VH, VH], ""),
]

def build(path):
    wb = Workbook()
    ws = wb.active
    ws.title = "Semaine 5"
    bold = Font(bold=True)
    thin = Side(style="thin", color="FF808080")
    box = Border(left=thin, right=thin, top=thin, bottom=thin)
    bleu = PatternFill("solid", fgColor="FFDDEBF7")
    repos = PatternFill("solid", fgColor="FFE2EFDA")
    ws["A1"] = "DÉNEIGEMENT OUTAOUAIS INC."
    ws["A1"].font = Font(bold=True, size=14)
    ws["A2"] = "HORAIRE \u2014 semaine du 2027-02-01"
    ws["A2"].font = bold
    hdr = ["Employé", "lun 01/02", "mar 02/02", "mer 03/02", "jeu 04/02", "ven 05/02", "sam 06/02", "dim 07/02", "Remarques"]
    for i, h in enumerate(hdr, 1):
        c = ws.cell(row=4, column=i, value=h)
        c.font = bold; c.fill = bleu; c.border = box; c.alignment = Alignment(horizontal="center")
    r = 5
    for name, cells, note in GRID:
        ws.cell(row=r, column=1, value=name).border = box
        for i, v in enumerate(cells):
            c = ws.cell(row=r, column=2 + i, value=v)
            c.border = box; c.alignment = Alignment(horizontal="center", wrap_text=True)
            if v in ("R", "V", "C", "M"):
                c.fill = repos
        ws.cell(row=r, column=9, value=note or None).border = box
        r += 1
    ws.cell(row=r, column=1, value="À combler").border = box
    ws.cell(row=r, column=8, value="Stationnement Cégep (nouveau contrat)").border = box
    ws.cell(row=r, column=9, value="1 opérateur, début dim. 7 fév.")
    r += 2
    ws.cell(row=r, column=1, value="ÉQUIPEMENT").font = bold
    ws.cell(row=r + 1, column=1, value="Souffleuse #2")
    ws.cell(row=r + 1, column=5, value="Excavation Tremblay (s-t) - Promenades")
    ws.cell(row=r + 1, column=6, value="Excavation Tremblay (s-t) - Promenades")
    ws.cell(row=r + 2, column=1, value="Chargeuse 544")
    ws.cell(row=r + 2, column=2, value="Promenades")
    r += 4
    ws.cell(row=r, column=1, value="TEMPÊTE prévue jeudi soir : tout le monde en alerte, cellulaire ouvert.")
    ws.cell(row=r + 2, column=1, value="Légende :").font = bold
    ws.cell(row=r + 3, column=1, value="R = repos   V = vacances   C = congé   M = malade")
    ws.column_dimensions["A"].width = 30
    for col in "BCDEFGH":
        ws.column_dimensions[col].width = 20
    ws.column_dimensions["I"].width = 32
    wb.save(path)

tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Horaire deneigement sem 2027-02-01.xlsx")
build(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-ca-snow-grid-01", "--headless",
                "--convert-to", "ods", "--outdir", ".", src], check=True, capture_output=True)
shutil.rmtree(tmp)
