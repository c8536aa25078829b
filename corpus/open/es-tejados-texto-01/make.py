# Notas del encargado (copiadas de su móvil y pegadas en un .txt) - Cubiertas Naranco (Oviedo)
OUT = "semana 9-13 dic.txt"
TEXT = """Semana 9-13 diciembre 2024 - Cubiertas Naranco
(copiao de las notas de Xuan, el encargado)

Lunes 9 -> fiesta en Asturias (la Inmaculada pasa al lunes), nadie trabaja

Martes 10
Xuan y Pelayo -> tejado pizarra C/ Gascona 12
Nel y Tinín -> Nave Llanera (panel sándwich, Asipo)

Miércoles 11
AEMET da lluvia fuerte todo el día -> nada de tejado
todos al taller de Lugones a cortar pizarra y preparar canalones

Jueves 12
Xuan y Pelayo -> Gascona 12
Nel y Tinín -> Llanera
Tinín -> Gascona 12 con los de Canalones Astur (sub) a montar bajantes

Viernes 13
Xuan -> Llanera
Nel y Tinín -> Llanera
Colegio San Lázaro goteras del gimnasio -> hay que mandar a alguien!!

Ojo: Xuan el viernes tiene médico en el HUCA, todo el día
Furgo grande en ITV el martes a las 9
"""
with open(OUT, "w", encoding="utf-8", newline="\n") as f:
    f.write(TEXT)
