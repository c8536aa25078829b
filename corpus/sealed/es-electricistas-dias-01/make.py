# Parte semanal en Word con un encabezado por día - Electricidad Pisuerga (Valladolid)
import datetime, os, zipfile
from docx import Document
from docx.shared import Pt

OUT = "Parte semana 11-15 mayo.docx"


def stable(path, when=(2026, 5, 8, 14, 0, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


doc = Document()
doc.styles["Normal"].font.name = "Arial"
doc.styles["Normal"].font.size = Pt(11)
doc.sections[0].header.paragraphs[0].text = "Electricidad Pisuerga, S.L. — C/ Embajadores 52, Valladolid — 983 20 44 61"
doc.sections[0].footer.paragraphs[0].text = "Página 1 de 1 — impreso el 08/05/2026"
doc.add_heading("Parte de trabajos — semana del 11 al 15 de mayo de 2026", level=1)


def day(title, items):
    doc.add_heading(title, level=2)
    for it in items:
        p = doc.add_paragraph(style="List Bullet")
        if isinstance(it, tuple):
            for text, strike in it:
                r = p.add_run(text)
                r.font.strike = strike
        else:
            p.add_run(it)


PQ = "Parquesol – 32 viviendas (Promociones Duero)"
NV = "Nave Polígono San Cristóbal (cuadro general)"
CO = "Colegio Pinar de Jalón"
PI = "Reforma piso C/ Santiago 14"
day("Lunes 11", [f"{PQ}: Íñigo, Rodrigo y Gonzo", f"{NV}: Gonzo y Alberto", f"{CO}: Nando y Dani", f"{PI}: Luis Ángel"])
day("MARTES 12/05", [f"Parquesol: Íñigo, Rodrigo y Gonzo",
                     (("Colegio Pinar de Jalón: ", False), ("Íñigo", True), (" Nando y Dani", False)),
                     f"Piso C/ Santiago: Luis Ángel",
                     "Material para la nave llega el jueves"])
day("Miércoles 13 – SAN PEDRO REGALADO (fiesta local)", ["Fiesta local en Valladolid, no se trabaja.", "Guardia de avisos: Nando (móvil 626 11 20 33)."])
day("Jueves 14", ["Parquesol: Íñigo y Gonzo", "Piso C/ Santiago: Rodrigo por la mañana; por la tarde Rodrigo a la nave",
                  "Nave San Cristóbal: Alberto", "Colegio: Nando y Dani", "Luis Ángel: vacaciones jueves y viernes"])
day("Viernes 15 de mayo", ["Parquesol: Íñigo, Gonzo y Rodrigo", "Nave: Alberto", "Colegio: Luis Ángel, Dani y Nando",
                           "Avería Supermercado Delicias (C/ Panaderos 80): sin asignar — llamar al encargado"])
doc.add_paragraph()
doc.add_paragraph("Personal: Íñigo Calvo, Rodrigo Martín, Gonzalo Herrero (Gonzo), Alberto Mate, Fernando Rojo (Nando), "
                  "Luis Ángel San José, Daniel Bartolomé (Dani, aprendiz).")
doc.add_paragraph("Furgonetas: la blanca a Parquesol, la Kangoo al colegio.")
doc.core_properties.author = "Elena (administración)"
doc.core_properties.created = datetime.datetime(2026, 5, 8, 12, 0, 0)
doc.core_properties.modified = datetime.datetime(2026, 5, 8, 14, 0, 0)
doc.save(OUT)
stable(OUT)
