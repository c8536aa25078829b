# Cuadrante semanal de Limpiezas Arganzuela S.L. (Madrid) - Excel
import datetime, os, zipfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "CUADRANTE SEMANA 11-2025.xlsx"

AMAR = PatternFill("solid", fgColor="FFFF00")   # vacaciones
NARA = PatternFill("solid", fgColor="FFC000")   # baja
GRIS = PatternFill("solid", fgColor="D9D9D9")
AZUL = PatternFill("solid", fgColor="BDD7EE")
thin = Side(style="thin", color="808080")
BOX = Border(left=thin, right=thin, top=thin, bottom=thin)

# (apellidos, nombre) turno  L M X J V S  observaciones ; "@Y" = celda amarilla vacía, "@N" = naranja
Y, N = "@Y", "@N"
ROWS = [
 ("ZONA CENTRO",),
 ("GARCÍA LÓPEZ, José María", "M", "Cristales Castellana 140", "Cristales Norvia", "Cristales Castellana 140", "Cristales Alcalá 212", "Cristales Motorsur", "D", "Chema - lleva furgoneta 4521 KLM"),
 ("MARTÍN RUIZ, Encarnación", "M", "Clínica Dental Ríos", "Clínica Dental Ríos", "VACACIONES", "VACACIONES", "VACACIONES", "D", "Vacaciones del 12 al 21/03"),
 ("SÁNCHEZ PÉREZ, Rocío", "M/T", "Hotel P. Toledo (M) / Res. Almendros (T)", "Hotel P. Toledo (M) / Res. Almendros (T)", "D", "Hotel P. Toledo 7:00 / Res. Almendros 7:00", "Hotel P. Toledo (M) / Res. Almendros (T)", "Hotel P. Toledo (M)", ""),
 ("FERNÁNDEZ GIL, María Pilar", "M", "BAJA", "BAJA", "BAJA", "C.S. Delicias", "C.S. Delicias", "D", "Alta prevista jueves 13"),
 ("MORENO DÍAZ, Antonia", "T", "Biblioteca Arganzuela", "Biblioteca Arganzuela", "Biblioteca Arganzuela", "Biblioteca Arganzuela", "Biblioteca Arganzuela", "D", "Permiso jueves 13 (boda hermana)"),
 ("ROMERO NAVARRO, Lucía", "T", "Col. San Fermín", "Col. San Fermín", "Col. San Fermín", "Col. San Fermín", "Col. San Fermín", "D", ""),
 ("LÓPEZ CANO, Inmaculada", "M", Y, Y, Y, Y, Y, Y, ""),
 ("ALONSO VEGA, Carmen", "M", "Castellana 140", "Castellana 140", "Castellana 140", "Castellana 140", "Castellana 140", "D", ""),
 ("GÓMEZ SERRANO, Francisca", "M/T", "Castellana 140 (M) / Alcalá 212 (T)", "Castellana 140 (M) / Alcalá 212 (T)", "Castellana 140 (M) / Alcalá 212 (T)", "Castellana 140 (M) / Alcalá 212 (T)", "Castellana 140 (M) / Alcalá 212 (T)", "D", "Paqui"),
 ("DÍAZ MÁRQUEZ, Rosa María", "T", "Castellana 140", "Castellana 140", "Castellana 140", "AP", "Castellana 140", "D", ""),
 ("HERNÁNDEZ RUBIO, Ángeles", "M", "C.S. Delicias", "C.S. Delicias", "C.S. Delicias", "C.S. Delicias", "C.S. Delicias", "D", "Cubre a Mª Pilar hasta el alta"),
 ("NAVARRO PRIETO, Dolores", "M", "Res. Almendros", "D", "Res. Almendros", "Res. Almendros", "Res. Almendros", "Res. Almendros", "Lola"),
 ("ZONA SUR / GETAFE",),
 ("JIMÉNEZ TORRES, Manuel", "M", "Nave Getafe", "Nave Getafe", "Nave Getafe", "Nave Getafe", "", "D", ""),
 ("RUIZ CORTÉS, Josefa", "M", "Nave Getafe", "Nave Getafe", "Nave Getafe", "Nave Getafe", "Nave Getafe", "D", ""),
 ("MUÑOZ IGLESIAS, Antonio", "T", "Motorsur", "Motorsur", "Motorsur", "Motorsur", "Motorsur", "Motorsur", "Sábado 9 a 13"),
 ("ÁLVAREZ SANTOS, Margarita", "T", "Motorsur", "Motorsur", "Motorsur", "Motorsur", "Motorsur", "D", ""),
 ("CASTRO MEDINA, Yolanda", "M", "Gim. Vitafit", "Gim. Vitafit", "D", "Gim. Vitafit", "Gim. Vitafit", "Gim. Vitafit", ""),
 ("ORTEGA RAMOS, Susana", "T", "Gim. Vitafit", "Gim. Vitafit", "Gim. Vitafit", "Gim. Vitafit", N, "D", ""),
 ("DELGADO MOLINA, Raquel", "M", "Nave Getafe", "Nave Getafe", "Nave Getafe", "Nave Getafe", "Nave Getafe", "D", ""),
 ("GIL FUENTES, Consuelo", "M", "BAJA", "BAJA", "BAJA", "BAJA", "BAJA", "BAJA", "IT desde 24/02"),
 ("PÉREZ BLANCO, Mercedes", "T", "Hotel P. Toledo", "Hotel P. Toledo", "Hotel P. Toledo", "D", "Hotel P. Toledo", "Hotel P. Toledo", ""),
 ("SERRANO VIDAL, Estefanía", "T", "Hotel P. Toledo", "Hotel P. Toledo", "Hotel P. Toledo", "Hotel P. Toledo", "Hotel P. Toledo", "D", ""),
 ("ZONA NORTE / CHAMARTÍN",),
 ("RAMÍREZ ORTIZ, Isabel", "M", "Norvia", "Norvia", "Norvia", "Norvia", "Norvia", "D", ""),
 ("TORRES LOZANO, Ana Belén", "M", "Norvia", "Norvia", "Norvia", "Norvia", "Norvia", "D", ""),
 ("MOLINA CABRERA, Juana", "T", "Norvia", "Norvia", "PERMISO", "Norvia", "Norvia", "D", "Permiso miércoles (médico)"),
 ("SUÁREZ MÉNDEZ, Begoña", "M", "Alcalá 212", "Alcalá 212", "Alcalá 212", "Alcalá 212", "Alcalá 212", "D", ""),
 ("VÁZQUEZ HERRERO, Milagros", "T", "Col. San Fermín", "Col. San Fermín", "Col. San Fermín", "Col. San Fermín", "Col. San Fermín", "D", ""),
 ("CABRERA PASCUAL, Nuria", "T", "Col. San Fermín", "", "Col. San Fermín", "Col. San Fermín", "Col. San Fermín", "D", ""),
 ("PASCUAL RIVAS, Sonia", "M", "Res. Almendros", "Res. Almendros", "Res. Almendros", "Res. Almendros", "D", "Res. Almendros", ""),
 ("MÉNDEZ CRESPO, Verónica", "T", "Res. Almendros", "Res. Almendros", "Res. Almendros", "Res. Almendros", "Res. Almendros", "D", ""),
 ("CRESPO LEÓN, Fernando", "M", "Biblioteca Arganzuela", "Biblioteca Arganzuela", "Biblioteca Arganzuela", "Biblioteca Arganzuela", "Biblioteca Arganzuela", "D", "Fernando - cristalero los viernes tarde"),
 ("CRISTALES Y ESPECIALES",),
 ("LEÓN AGUILAR, Rafael", "M", "Cristales Col. San Fermín", "Abrillantado C.S. Delicias", "Cristales Hotel P. Toledo", "Cristales Gim. Vitafit", "Cristales Res. Almendros", "D", "Rafa"),
 ("AGUILAR SOTO, Miguel Ángel", "M", "Abrillantado Nave Getafe", "Abrillantado Nave Getafe", "Cristales Biblioteca Arganzuela", "Cristales Motorsur", "Abrillantado Castellana 140", "D", ""),
 ("ETT / SUPLENCIAS",),
 ("Yolanda (ETT)", "M", "C.S. Delicias", "C.S. Delicias", "Hotel P. Toledo", "Hotel P. Toledo", "Clínica Dental Ríos", "", "Trabajo Temporal Sur - contrato por días"),
 ("Ramón (ETT)", "T", "", "Gim. Vitafit", "", "", "Gim. Vitafit", "", "Trabajo Temporal Sur"),
 ("PENDIENTE CUBRIR", "M", "", "", "Clínica Dental Ríos", "Clínica Dental Ríos", "", "", "Vacaciones de Encarna"),
]

DIAS = ["Lun 10/03", "Mar 11/03", "Mié 12/03", "Jue 13/03", "Vie 14/03", "Sáb 15/03"]


def stable(path, when=(2025, 3, 7, 13, 20, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


wb = Workbook()
ws = wb.active
ws.title = "Cuadrante S11"
ws["A1"] = "LIMPIEZAS ARGANZUELA, S.L."
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "CUADRANTE DE PERSONAL — SEMANA 11 — del 10 al 15 de marzo de 2025"
ws["A2"].font = Font(bold=True, size=12)
ws["H2"] = "Rev. 2 (07/03/2025)"
hdr = ["Nº", "Trabajador/a", "Turno"] + DIAS + ["Observaciones"]
for i, h in enumerate(hdr, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True); c.fill = AZUL; c.border = BOX
    c.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
r = 5
n = 0
counts = [0] * 6
for row in ROWS:
    if len(row) == 1:
        ws.cell(row=r, column=1, value=row[0]).font = Font(bold=True)
        for col in range(1, 11):
            ws.cell(row=r, column=col).fill = GRIS
        r += 1
        continue
    name, turno, *days, obs = row
    if name != "PENDIENTE CUBRIR":
        n += 1
        ws.cell(row=r, column=1, value=n)
    ws.cell(row=r, column=2, value=name)
    ws.cell(row=r, column=3, value=turno).alignment = Alignment(horizontal="center")
    for j, v in enumerate(days):
        c = ws.cell(row=r, column=4 + j)
        if v == Y:
            c.fill = AMAR
        elif v == N:
            c.fill = NARA
        else:
            c.value = v or None
            if v == "VACACIONES":
                c.fill = AMAR
            if v == "BAJA":
                c.fill = NARA
        if v and v not in (Y, N, "D", "VACACIONES", "BAJA", "PERMISO", "AP") and name != "PENDIENTE CUBRIR":
            counts[j] += 1
        c.alignment = Alignment(wrap_text=True, vertical="center")
    ws.cell(row=r, column=10, value=obs or None)
    for col in range(1, 11):
        ws.cell(row=r, column=col).border = BOX
    r += 1

r += 1
ws.cell(row=r, column=2, value="TOTAL PERSONAS EN SERVICIO").font = Font(bold=True)
for j, k in enumerate(counts):
    ws.cell(row=r, column=4 + j, value=k).font = Font(bold=True)
r += 2
ws.cell(row=r, column=2, value="LEYENDA").font = Font(bold=True)
leg = [(AMAR, "Amarillo = vacaciones"), (NARA, "Naranja = baja (IT)"), (None, "D = descanso"),
       (None, "AP = asuntos propios"), (None, "M = mañana (6:00-10:00) / T = tarde (15:00-20:00)")]
for fill, txt in leg:
    r += 1
    if fill:
        ws.cell(row=r, column=2).fill = fill
    ws.cell(row=r, column=3, value=txt)
r += 2
ws.cell(row=r, column=2, value="Cualquier cambio avisar a Marisa (oficina) 91 527 44 10")

ws.column_dimensions["A"].width = 4
ws.column_dimensions["B"].width = 30
ws.column_dimensions["C"].width = 6
for col in "DEFGHI":
    ws.column_dimensions[col].width = 22
ws.column_dimensions["J"].width = 34
ws.freeze_panes = "D5"

c2 = wb.create_sheet("Centros")
centros = [
    ("Centro", "Dirección", "Contacto"),
    ("Edificio Castellana 140 (oficinas)", "Paseo de la Castellana, 140, Madrid", "Conserje 91 411 20 30"),
    ("Grupo Norvia (oficinas)", "C/ Agustín de Foxá, 25, Madrid", "91 733 05 61"),
    ("Comunidad Alcalá 212", "C/ de Alcalá, 212, Madrid", "Presidente 600 112 233"),
    ("Colegio San Fermín", "C/ San Fermín, 8, Madrid", "Secretaría 91 469 00 12"),
    ("Centro de Salud Delicias", "Paseo de las Delicias, 61, Madrid", "91 530 71 00"),
    ("Biblioteca Pública Arganzuela", "C/ del Canal, 3, Madrid", "91 517 33 80"),
    ("Residencia Los Almendros", "C/ Almendro, 14, Madrid", "91 365 21 09"),
    ("Hotel Puerta de Toledo", "Glorieta Puerta de Toledo, 4, Madrid", "Gobernanta 91 474 71 00"),
    ("Gimnasio Vitafit Usera", "C/ Marcelo Usera, 90, Madrid", "91 476 90 90"),
    ("Nave Logística Getafe", "Polígono Los Olivos, C/ Torneros, 12, Getafe", "Jefe de nave 646 010 203"),
    ("Concesionario Motorsur", "Avda. de Andalucía, km 10,5, Madrid", "91 795 12 12"),
    ("Clínica Dental Ríos", "C/ Embajadores, 120, Madrid", "91 474 66 55"),
]
for i, row in enumerate(centros, 1):
    for j, v in enumerate(row, 1):
        c2.cell(row=i, column=j, value=v).font = Font(bold=(i == 1))
c2.column_dimensions["A"].width = 36
c2.column_dimensions["B"].width = 44
c2.column_dimensions["C"].width = 26

wb.properties.creator = "Marisa Oficina"
wb.properties.lastModifiedBy = "Marisa Oficina"
wb.properties.created = datetime.datetime(2025, 1, 8, 9, 0, 0)
wb.properties.modified = datetime.datetime(2025, 3, 7, 13, 20, 0)
wb.save(OUT)
stable(OUT)
