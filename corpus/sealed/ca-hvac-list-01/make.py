#!/usr/bin/python3
# Climatisation Boréal inc., Montréal: liste des appels de la semaine, Excel fr-CA "CSV UTF-8" (BOM, point-virgule).
import csv

H = ["Date", "Jour", "Technicien", "Client / chantier", "Adresse", "Heure", "Statut", "Remarques"]
rows = [
 ["2026-10-12", "lun", "TOUS", "Action de grâce - FÉRIÉ", "", "", "", "bureau fermé"],
 ["2026-10-13", "mar", "Mathieu Bergeron", "CHSLD Saint-Laurent - chaudière", "1055 boul. Décarie, Saint-Laurent", "7h00", "confirmé", ""],
 ["2026-10-13", "mar", "Alex Pelletier (apprenti)", "CHSLD Saint-Laurent - chaudière", "1055 boul. Décarie, Saint-Laurent", "7h00", "confirmé", "avec Mathieu"],
 ["2026-10-13", "mar", "Isabelle Côté", "Tour Ville-Marie - EP trimestriel", "1 Place Ville Marie, Montréal", "7h30", "confirmé", "EP = entretien préventif"],
 ["2026-10-13", "mar", "Yan Tremblay", "Clinique dentaire Plateau - thermopompe", "4300 rue Saint-Denis, Montréal", "8h00", "annulé", "client a reporté"],
 ["2026-10-13", "mar", "Yan Tremblay", "CHSLD Saint-Laurent - chaudière", "1055 boul. Décarie, Saint-Laurent", "9h00", "confirmé", ""],
 ["2026-10-13", "mar", "Karim Benali", "Marché Jean-Talon - chambre froide", "7070 av. Henri-Julien, Montréal", "6h30", "confirmé", "compresseur; apporter R-448A"],
 ["2026-10-13", "mar", "Étienne Gagnon", "Résidence Dubois - thermopompe", "45 av. Laurier O., Outremont", "8h00", "confirmé", ""],
 ["2026-10-13", "mar", "Julie Roy", "École Saint-Jean-de-Brébeuf - ventilation", "3200 ch. de la Côte-Sainte-Catherine", "7h30", "confirmé", "avant midi"],
 ["2026-10-13", "mar", "Julie Roy", "Résidence Dubois - thermopompe", "45 av. Laurier O., Outremont", "13h00", "confirmé", "après-midi, aider Étienne"],
 ["2026-10-13", "mar", "Fred Ouellet", "Tour Ville-Marie - EP trimestriel", "1 Place Ville Marie, Montréal", "7h30", "confirmé", ""],
 ["2026-10-14", "mer", "Mathieu Bergeron", "CHSLD Saint-Laurent - chaudière", "1055 boul. Décarie, Saint-Laurent", "7h00", "confirmé", ""],
 ["2026-10-14", "mer", "Alex Pelletier (apprenti)", "CHSLD Saint-Laurent - chaudière", "1055 boul. Décarie, Saint-Laurent", "7h00", "confirmé", ""],
 ["2026-10-14", "mer", "Isabelle Côté", "Tour Ville-Marie - EP trimestriel", "1 Place Ville Marie, Montréal", "7h30", "confirmé", ""],
 ["2026-10-14", "mer", "Yan Tremblay", "École Saint-Jean-de-Brébeuf - ventilation", "3200 ch. de la Côte-Sainte-Catherine", "7h30", "confirmé", ""],
 ["2026-10-14", "mer", "Karim Benali", "Marché Jean-Talon - chambre froide", "7070 av. Henri-Julien, Montréal", "8h00", "confirmé", ""],
 ["2026-10-14", "mer", "Karim Benali", "Résidence Dubois - thermopompe", "45 av. Laurier O., Outremont", "8h00", "confirmé", "mise en service"],
 ["2026-10-14", "mer", "Étienne Gagnon", "Résidence Dubois - thermopompe", "45 av. Laurier O., Outremont", "8h00", "confirmé", ""],
 ["2026-10-14", "mer", "", "Resto Chez Ginette - hotte", "1250 rue Ontario E., Montréal", "", "en attente pièces", "moteur commandé"],
 ["2026-10-14", "mer", "Julie Roy", "École Saint-Jean-de-Brébeuf - ventilation", "3200 ch. de la Côte-Sainte-Catherine", "7h30", "confirmé", ""],
 ["2026-10-14", "mer", "Fred Ouellet", "Tour Ville-Marie - EP trimestriel", "1 Place Ville Marie, Montréal", "7h30", "confirmé", ""],
 ["2026-10-15", "jeu", "Mathieu Bergeron", "CHSLD Saint-Laurent - chaudière", "1055 boul. Décarie, Saint-Laurent", "7h00", "confirmé", "essai final"],
 ["2026-10-15", "jeu", "Alex Pelletier (apprenti)", "CHSLD Saint-Laurent - chaudière", "1055 boul. Décarie, Saint-Laurent", "7h00", "confirmé", ""],
 ["2026-10-15", "jeu", "Isabelle Côté", "", "", "", "vacances", "jeu-ven"],
 ["2026-10-15", "jeu", "Isabelle Côté", "Tour Ville-Marie - EP trimestriel", "1 Place Ville Marie, Montréal", "7h30", "confirmé", ""],
 ["2026-10-15", "jeu", "Yan Tremblay", "École Saint-Jean-de-Brébeuf - ventilation", "3200 ch. de la Côte-Sainte-Catherine", "7h30", "confirmé", ""],
 ["2026-10-15", "jeu", "", "Marché Jean-Talon - chambre froide", "7070 av. Henri-Julien, Montréal", "6h30", "à assigner", "vérif. après réparation"],
 ["2026-10-15", "jeu", "Karim Benali", "", "", "", "malade", "a appelé mer. soir"],
 ["2026-10-15", "jeu", "Étienne Gagnon", "Résidence Dubois - thermopompe", "45 av. Laurier O., Outremont", "8h00", "confirmé", ""],
 ["2026-10-15", "jeu", "Julie Roy", "Tour Ville-Marie - EP trimestriel", "1 Place Ville Marie, Montréal", "7h30", "confirmé", ""],
 ["2026-10-15", "jeu", "Fred Ouellet", "Tour Ville-Marie - EP trimestriel", "1 Place Ville Marie, Montréal", "7h30", "confirmé", ""],
 ["2026-10-16", "ven", "Mathieu Bergeron", "Résidence Dubois - thermopompe", "45 av. Laurier O., Outremont", "8h00", "confirmé", ""],
 ["2026-10-16", "ven", "Alex Pelletier (apprenti)", "", "", "", "congé", "école de métier (formation)"],
 ["2026-10-16", "ven", "Isabelle Côté", "", "", "", "vacances", ""],
 ["2026-10-16", "ven", "Yan Tremblay", "École Saint-Jean-de-Brébeuf - ventilation", "3200 ch. de la Côte-Sainte-Catherine", "7h30", "confirmé", "fin des travaux"],
 ["2026-10-16", "ven", "Karim Benali", "Marché Jean-Talon - chambre froide", "7070 av. Henri-Julien, Montréal", "6h30", "confirmé", ""],
 ["2026-10-16", "ven", "Étienne Gagnon", "Résidence Dubois - thermopompe", "45 av. Laurier O., Outremont", "8h00", "confirmé", ""],
 ["2026-10-16", "ven", "Julie Roy", "Tour Ville-Marie - EP trimestriel", "1 Place Ville Marie, Montréal", "7h30", "confirmé", ""],
]
with open("appels semaine 2026-10-12.csv", "w", encoding="utf-8-sig", newline="") as fh:
    w = csv.writer(fh, delimiter=";", lineterminator="\r\n")
    w.writerow(H)
    w.writerows(rows)
