#!/usr/bin/env python3
"""Writes the portion files of the Norwegian and Danish foods from the tables in register order.

    python3 data/sources/portions/make_nordic_portions.py

Neither Matvaretabellen nor Frida has portions or household units. The values come from the same
booklet as the Swedish portions (MVP2015, raw/mvp2015_Ark1.csv; see SOURCE.md), and every row
says where its numbers come from:

- portion_defaults_no.csv   one row per Matvaretabellen group (`Matvaregruppe`);
- portion_overrides_no.csv  a Norwegian food whose name names a food of the booklet gets that
                            food's units (the rules below, first match wins);
- portion_defaults_dk.csv   one row per Frida group (`FødevareGruppe`);
- portion_corrections_dk.csv  Danish foods for which their group's row is clearly wrong.

The files are written in full each run; review the printed counts and the foods left to their
group row after a new edition. Units are the program's (Swedish) unit names, at most 10
characters.
"""
import csv
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCES = HERE.parent


def T(unit, grams, *alternatives, source):
    """A portion row: the main unit and its grams, up to four (unit, grams) alternatives."""
    assert len(alternatives) <= 4
    for u, _ in ((unit, grams),) + alternatives:
        assert len(u) <= 10, u
    return (unit, grams, alternatives, source)


# --- Units by kind of food. "MVP2015 x" cites the booklet's item x; "estimate" is our judgement.
DEF = "def: 1 dl=100 ml, 1 msk=15 ml, 1 tsk=5 ml, 1 krm=1 ml (SNL)"
MILK = T("glas", 200, ("dl", 100), ("msk", 15), ("tsk", 5),
         source="glas 2 dl estimate (as our Swedish Mejeri row) / dl: MVP2015 melk 100 g per dl / msk, tsk: " + DEF + " x 1 g/ml")
CREAM = T("dl", 100, ("msk", 15), ("tsk", 5),
          source="MVP2015 fløte 100 g per dl / msk, tsk: " + DEF + " x 1 g/ml")
COFFEE_CREAM = T("port", 10, ("msk", 15), ("dl", 100),
                 source="MVP2015 kaffemelk porsjon 10 g, dl 100 g / msk: " + DEF)
SOUR_CREAM = T("msk", 18, ("tsk", 7), ("dl", 100),
               source="MVP2015 rømme, crème fraîche, kesam ss 18 g, ts 7 g, dl 100 g")
YOGHURT = T("port", 150, ("dl", 100), ("msk", 18), ("tsk", 7),
            source="port 150 g estimate (a cup of yoghurt) / MVP2015 yoghurt dl 100 g, ss 18 g, ts 7 g")
HARD_CHEESE = T("skiva", 10, ("smörgås", 20), ("tunn skiva", 13), ("dl", 40),
                source="MVP2015 hvitost, gulost skive (ostehøvel) 10 g, til en brødskive 20 g, ferdigskivet 13 g (tunn skiva), dl 40 g")
BROWN_CHEESE = T("skiva", 8, ("smörgås", 16), ("tunn skiva", 12),
                 source="MVP2015 brunost skive (ostehøvel) 8 g, til en brødskive 16 g, ferdigskivet 12 g (tunn skiva)")
WHITE_MOULD = T("skiva", 13, ("port", 30),
                source="MVP2015 hvitmuggost skive (kniv) 13 g / port: MVP2015 blåmuggost porsjon 30 g (by analogy)")
BLUE_CHEESE = T("port", 30, ("skiva", 13),
                source="MVP2015 blåmuggost porsjon 30 g / skiva: MVP2015 hvitmuggost skive 13 g (by analogy)")
SPREAD_CHEESE = T("smörgås", 15, ("msk", 15),
                  source="MVP2015 kremost, prim, gammelost til en brødskive 15 g / msk 15 g estimate")
PULTOST = T("smörgås", 10, ("msk", 15),
            source="MVP2015 pultost, smelteost til en brødskive 10 g / msk 15 g estimate")
COTTAGE = T("dl", 100, ("msk", 16),
            source="MVP2015 cottage cheese dl 100 g, ss 16 g")
FETA = T("dl", 60, ("port", 30), ("msk", 9),
         source="MVP2015 fetaost dl (terninger) 60 g / port 30 g estimate (as blåmuggost porsjon) / msk = 0.15 dl calc")
MOZZARELLA = T("st", 125, ("dl", 40), ("skiva", 20),
               source="MVP2015 mozzarella stk 125 g, dl 40 g / skiva 20 g estimate (as our Swedish mozzarella row)")
GRATED = T("msk", 6, ("dl", 40),
           source="MVP2015 parmesan ss 6 g, dl 40 g")
PIZZA_CHEESE = T("dl", 40, ("msk", 6),
                 source="MVP2015 hvitost dl 40 g / msk: MVP2015 parmesan ss 6 g (by analogy)")
GOMME = T("msk", 20, ("dl", 115), source="MVP2015 gomme ss 20 g, dl 115 g")
MILK_POWDER = T("msk", 6, ("tsk", 3), ("dl", 55), source="MVP2015 melkepulver ss 6 g, ts 3 g, dl 55 g")

EGG = T("st", 55, ("dl", 100), source="MVP2015 egg rå brutto 63 g, spiselig del 88 %, netto 55 g / dl: MVP2015 egg rå 100 g per dl")
EGG_FRIED = T("st", 48, source="MVP2015 egg stekt 48 g")
EGG_WHITE = T("st", 37, ("dl", 100), source="MVP2015 eggehvite 37 g, dl 100 g")
EGG_YOLK = T("st", 18, ("dl", 100), source="MVP2015 eggeplomme 18 g, dl 100 g")
SCRAMBLED = T("port", 50, ("dl", 90), source="MVP2015 eggerøre porsjon 50 g, dl 90 g")
OMELETTE = T("port", 125, source="MVP2015 omelett porsjon 125 g")
EGGEDOSIS = T("dl", 100, ("msk", 15), source="estimate (" + DEF + " x ~1 g/ml)")

MEAT = T("port", 150, ("port rå", 200), ("skiva", 15), ("liten port", 100),
         source="MVP2015 tilberedt storfe/svin/lam/vilt porsjon 150 g, rått porsjon 200 g (port rå) / skiva: MVP2015 kjøttpålegg per skive 2-15 g / liten port 100 g estimate")
MEAT_RAW = T("port rå", 200, ("port", 150), ("liten port", 100),
             source="MVP2015 rått storfe/svin/vilt porsjon 200 g / port: MVP2015 tilberedt porsjon 150 g / liten port 100 g estimate")
POULTRY = T("port", 150, ("port rå", 195), ("filé rå", 175), ("lårklubba", 70),
            source="MVP2015 fugl tilberedt porsjon 150 g, fugl rå porsjon 195 g, kyllingfilet rå 175 g, kylling lårklubbe med skinn netto 70 g")
OFFAL = T("port", 125, ("skiva", 30), ("port rå", 150),
          source="estimate (as our Swedish Lever, njure row: no portion data for offal)")
SAUSAGE = T("st", 60, ("port", 150), source="MVP2015 grillpølse stk 60 g / port 150 g estimate (cf. MVP2015 kjøttkaker porsjon 150 g)")
WIENER = T("st", 65, ("port", 150), source="MVP2015 wienerpølse, knakkpølse stk 65 g / port 150 g estimate")
COCKTAIL_SAUSAGE = T("st", 30, ("port", 150), source="MVP2015 sosisser stk 30 g / port 150 g estimate")
CHEESE_GRILL = T("st", 80, ("port", 150), source="MVP2015 ostegrill stk 80 g / port 150 g estimate")
RING_SAUSAGE = T("port", 150, ("skiva", 25), source="port 150 g estimate (MVP2015 kjøttpølse stk 90/150 g, medisterpølse stk 400 g, a whole sausage) / skiva 25 g estimate")
FALUKORV = T("port", 125, ("skiva", 25), ("ring", 800), source="as our Swedish falukorv row: port 125 g, skiva 25 g estimate / ring: MVP2015 falukorv stk 400/800 g")
MEATBALL = T("st", 15, ("port", 150), source="MVP2015 kjøttboller kylling og kalkun stk 15 g, porsjon 150 g")
MEATBALL_CAN = T("st", 9, ("port", 150), source="MVP2015 kjøttboller hermetisk stk 9 g, porsjon 150 g")
MEATCAKE = T("st", 55, ("port", 150), source="MVP2015 kjøttkaker stk 55 g, porsjon 150 g")
BURGER_PATTY = T("st", 100, ("port", 150), source="MVP2015 karbonade stekt / hamburger rå stk 100 g, porsjon 150 g")
MEDISTERKAKE = T("st", 80, ("port", 150), source="MVP2015 medisterkaker stk 80 g, porsjon 150 g")
REINDEER_CAKE = T("st", 15, ("port", 150), source="MVP2015 reinsdyrkaker hermetisk stk 15 g, porsjon 150 g")
MEAT_PUDDING = T("skiva", 30, ("port", 150), source="MVP2015 kjøttpudding skive 30 g, porsjon 150 g")
NUGGET = T("st", 20, ("port", 150), source="MVP2015 kyllingnuggets dagligvare stk 20 g / port 150 g estimate")
NUGGET_FAST = T("st", 16, ("port", 150), source="MVP2015 kyllingnuggets fastfood stk 16 g / port 150 g estimate")
PANETT = T("st", 75, source="MVP2015 ostepanetter med kylling stk 75 g")
SCHNITZEL = T("st", 150, source="MVP2015 wienersnitzel stk 150 g")
LIVER_PASTE = T("smörgås", 20, ("msk", 15), source="MVP2015 leverpostei per brødskive 20 g / msk 15 g estimate")
DISH = T("port", 300, ("dl", 100), ("liten port", 200), ("stor port", 450),
         source="MVP2015 gryterett/lasagne/moussaka/pai/pizza porsjon 300 g, lapskaus/fårikål 450 g (stor port) / dl: MVP2015 suppe/grøt 100 g per dl / liten port 200 g estimate")
BIG_DISH = T("port", 450, ("dl", 100), ("liten port", 300), source="MVP2015 lapskaus, fårikål porsjon 450 g / dl: MVP2015 grøt 100 g per dl / liten port: MVP2015 gryterett porsjon 300 g")
SOUP = T("port", 350, ("dl", 100), source="MVP2015 suppe porsjon 350 g, dl 100 g")
SALAD = T("port", 135, ("dl", 50), source="MVP2015 salat med grønnsaker porsjon 135 g / dl 50 g estimate")
CHEESEBURGER = T("st", 105, source="MVP2015 cheeseburger fastfood stk 105 g")
HAMBURGER = T("st", 100, source="MVP2015 hamburger fastfood stk 100 g")
HAMBURGER_DOUBLE = T("st", 180, source="MVP2015 hamburger dobbel fastfood stk 180 g")
HAMBURGER_EXTRA = T("st", 190, source="MVP2015 hamburger ekstra kjøtt fastfood stk 190 g")
CHICKENBURGER = T("st", 140, source="MVP2015 kyllingburger fastfood stk 140 g")
SANDWICH = T("st", 150, source="st 150 g estimate (a filled baguette, roll or pastry bought at a café)")

FISH = T("port", 150, ("port rå", 175), ("filé", 125), ("dl", 70),
         source="MVP2015 fet fisk tilberedt porsjon 150 g, fet fisk rå 175 g, laksefilet/torskefilet rå stk 125 g / dl: MVP2015 reker i lake, blåskjell dl 70 g")
LEAN_FISH = T("port", 200, ("port rå", 270), ("filé", 125),
              source="MVP2015 mager fisk tilberedt porsjon 200 g, rå 270 g, torskefilet rå stk 125 g")
LUTEFISK = T("port", 500, source="MVP2015 lutefisk porsjon 500 g")
FISHBALL = T("st", 25, ("port", 150), source="MVP2015 fiskeboller stk 25 g / port 150 g estimate")
FISHCAKE = T("st", 55, ("port", 150), source="MVP2015 fiskekaker stk 55 g / port 150 g estimate")
FISHBURGER = T("st", 100, ("port", 150), source="MVP2015 fiskekarbonader stk 100 g / port 150 g estimate")
FISHBURGER_FAST = T("st", 130, source="MVP2015 fiskeburger fastfood stk 130 g")
FISH_FINGER = T("st", 25, source="MVP2015 fiskepinner stk 25 g (stekt 22 g)")
FISH_PUDDING = T("skiva", 40, ("port", 150), source="MVP2015 fiskepudding skive 40 g / port 150 g estimate")
FISH_PATE = T("skiva", 50, source="MVP2015 fiskepaté skive 50 g")
FISH_GRATIN = T("port", 275, source="MVP2015 fiskegrateng porsjon 275 g")
BREADED_FISH = T("st", 100, ("port", 200), source="MVP2015 torskefilet panert, rødspettefilet kavringpanert stk 100 g, mager fisk tilberedt porsjon 200 g")
FILLED_FISH = T("st", 150, ("port", 200), source="MVP2015 torsk/rødspette forfritert fylt stk 150 g, mager fisk tilberedt porsjon 200 g")
SEIBIFF = T("st", 90, ("port", 200), source="MVP2015 seibiff panert stk 90 g, mager fisk tilberedt porsjon 200 g")
CAVIAR = T("smörgås", 15, ("msk", 15), ("tsk", 5), source="MVP2015 kaviar til en brødskive 15 g, ss 15 g / tsk = msk/3 calc")
HERRING = T("smörgås", 25, ("port", 75), source="MVP2015 kryddersild, sursild til en brødskive 25 g / port 75 g estimate")
MACKEREL_TOMATO = T("smörgås", 40, source="MVP2015 makrell i tomat til en brødskive 40 g")
SMOKED_MACKEREL = T("smörgås", 25, ("port", 150), source="MVP2015 makrell kaldrøkt/varmrøkt til en brødskive 25 g / port: MVP2015 fet fisk tilberedt 150 g")
SMOKED_SALMON = T("skiva", 25, ("port", 75), source="MVP2015 laks røkt/gravet skive 25 g / port 75 g estimate")
SMOKED_TROUT = T("skiva", 20, ("port", 75), source="MVP2015 ørret røkt/gravet skive 20 g / port 75 g estimate")
SPRAT = T("smörgås", 25, source="MVP2015 brisling hermetisk til en brødskive 25 g")
ROE_PASTE = T("smörgås", 15, source="MVP2015 rognleverpostei til en brødskive 15 g")
ROE = T("skiva", 45, source="MVP2015 torskerogn skive 45 g")
KABARET = T("skiva", 40, source="MVP2015 kabaret skive 40 g")
SHRIMP = T("port", 150, ("dl", 70), source="MVP2015 reker kokt porsjon 150 g / dl: MVP2015 reker i lake 70 g")
SHRIMP_LAKE = T("dl", 70, ("port", 150), source="MVP2015 reker i lake dl 70 g / port: MVP2015 reker kokt porsjon 150 g")
BREADED_SHRIMP = T("st", 7, ("port", 150), source="MVP2015 reker innbakt forfritert netto 7 g (stekt 5.5 g), porsjon 150-190 g")
MUSSELS = T("port", 115, ("dl", 70), source="MVP2015 blåskjell rå porsjon 115 g, dl 70 g")
SHELLFISH = T("port", 150, source="MVP2015 hummer, krabbe, kreps kokt porsjon 150 g")
SCALLOP = T("st", 8, ("port", 150), source="MVP2015 kamskjell rå netto 8 g / port 150 g estimate")
OYSTER = T("st", 10, source="MVP2015 østers netto 10 g")
CRABSTICK = T("st", 17, source="MVP2015 krabbepinner netto 17 g")
SNAILS = T("dl", 70, source="MVP2015 snegler hermetisk dl 70 g")
TUNA_CAN = T("msk", 14, ("dl", 95), source="MVP2015 tunfisk hermetisk ss 14 g, dl 95 g")
MAKI = T("st", 25, source="MVP2015 sushi maki stk 25 g")
NIGIRI = T("st", 30, source="MVP2015 sushi nigiri stk 30 g")
SASHIMI = T("st", 20, source="MVP2015 sashimi stk 20 g")
FISH_SPREAD = T("smörgås", 25, ("msk", 15), source="smörgås 25 g by analogy (MVP2015 kryddersild, makrell røkt til en brødskive 25 g) / msk 15 g estimate")

BREAD = T("skiva", 40, ("tunn skiva", 30), ("stor skiva", 50),
          source="MVP2015 brød kjøpt middels skive 40 g (grovt, halvgrovt, loff formstekt), ekstra grovt 50 g (stor skiva), loff spiral 30 g (tunn skiva)")
BREAD_COARSE = T("skiva", 50, ("tunn skiva", 40), source="MVP2015 brød ekstra grovt kjøpt middels skive 50 g / tunn skiva: MVP2015 brød grovt 40 g")
BREAD_HOME = T("skiva", 45, ("tunn skiva", 30), ("stor skiva", 50), source="MVP2015 brød hjemmelaget middels skive 45 g, loff hjemmelaget 50 g / tunn skiva 30 g (MVP2015 loff spiral)")
RYE_BREAD = T("skiva", 60, ("tunn skiva", 40), source="MVP2015 rugbrød grovt middels skive 60 g / tunn skiva: MVP2015 pumpernikkel 40 g")
PUMPERNICKEL = T("skiva", 40, source="MVP2015 pumpernikkel middels skive 40 g")
ROLL = T("st", 70, ("liten", 45), ("stor", 100), source="MVP2015 rundstykke grovt hjemmelaget 70 g, fint hjemmelaget 45 g (liten), grovt kjøpt 70/100/145 g (stor 100)")
ROLL_BOUGHT = T("st", 85, ("liten", 70), ("stor", 145), source="MVP2015 rundstykke fint kjøpt 85 g, grovt kjøpt 70/100/145 g")
BAGUETTE = T("bit", 50, ("st", 150), source="MVP2015 baguette halvstekt stk 75/150 g / bit 50 g estimate (as our Swedish baguette row)")
HAMBURGER_BUN = T("st", 80, source="MVP2015 hamburgerbrød stk 80 g")
HOTDOG_BUN = T("st", 45, source="MVP2015 pølsebrød stk 30/60 g (mean)")
PITA = T("st", 75, source="MVP2015 pitabrød stk 75 g")
PIZZA_BASE = T("st", 550, ("port", 140), source="MVP2015 pizzabunn stk 550 g / port 140 g estimate (a quarter)")
LOMPE = T("st", 30, source="MVP2015 lompe stk 25/35 g (mean)")
TORTILLA = T("st", 50, ("stor", 60), ("liten", 40), source="MVP2015 tortilla hvetelefse stk 40/60 g (mean)")
TORTILLA_MAIS = T("st", 40, source="MVP2015 tortilla maislefse stk 40 g")
TACO_SHELL = T("st", 12, source="MVP2015 tacoskjell stk 12 g")
TACO_TRAY = T("st", 20, source="MVP2015 tacobåter, trays, tubs stk 20 g")
CRISPBREAD = T("st", 13, source="MVP2015 knekkebrød stk 11-18 g (middle value)")
CRISP_LIGHT = T("st", 14, source="MVP2015 knekkebrød lyst stk 14 g")
CRISP_FIBRE = T("st", 11, source="MVP2015 knekkebrød med ekstra fiber stk 11 g")
CRISP_OAT = T("st", 18, source="MVP2015 knekkebrød med havre stk 18 g")
CRISP_RYE = T("st", 12, source="MVP2015 knekkebrød med rug, grovt stk 12 g")
CRISP_HUSMAN = T("st", 14, source="MVP2015 knekkebrød med rug, type Husman stk 14 g")
CRISP_THIN = T("st", 11, source="MVP2015 knekkebrød tynt, type Rugsprø, Finncrisp stk 11 g")
FLATBREAD = T("st", 5, source="MVP2015 flatbrød med havre stk 5 g")
RICE_CAKE = T("st", 7, source="MVP2015 riskaker lettsaltet stk 7 g")
KAVRING = T("st", 9, source="MVP2015 kavring stk 9 g")
RASP = T("dl", 45, ("msk", 7), source="estimate by analogy (MVP2015 mel dl 40-70 g, ss 7-12 g)")


def BISCUIT(g, what):
    return T("st", g, source="MVP2015 " + what + " stk " + str(g) + " g")


COOKIE = T("st", 10, source="st 10 g by analogy (MVP2015 serinakaker 10 g, cookies små 11 g, sandkaker/pepperkaker 7 g)")
CAKE = T("bit", 80, ("tårtbit", 95), source="MVP2015 kake porsjon 80 g (sjokoladekake, gulrotkake, eplekake, ostekake, fyrstekake) / tårtbit: MVP2015 bløtkake, marsipankake porsjon 95 g")
LAYER_CAKE = T("tårtbit", 95, ("bit", 80), source="MVP2015 bløtkake, marsipankake porsjon 95 g / bit: MVP2015 kake porsjon 80 g")
LOAF_CAKE = T("skiva", 45, ("bit", 80), source="MVP2015 formkake, vørterkake skive 45 g / bit: MVP2015 kake porsjon 80 g")
ROLL_CAKE = T("skiva", 25, source="MVP2015 rullekake, delfiakake skive 25 g")
BUN = T("st", 60, ("liten", 50), ("stor", 80), source="MVP2015 hvetebolle hjemmelaget 60 g, kjøpt 50/80/115 g")
BUN_BOUGHT = T("st", 80, ("liten", 50), ("stor", 115), source="MVP2015 hvetebolle, rosinbolle kjøpt 50/80/115 g")
CINNAMON_BUN = T("st", 65, source="MVP2015 kanelbolle, skillingsbolle hjemmelaget 65 g")
CINNAMON_BUN_BOUGHT = T("st", 100, ("liten", 50), ("stor", 140), source="MVP2015 kanelbolle, skillingsbolle kjøpt 50/100/140 g")
SKOLEBROD = T("st", 135, source="MVP2015 skolebrød stk 115/160 g (mean)")
BERLINER = T("st", 65, source="MVP2015 berlinerbolle stk 65 g")
CROISSANT = T("st", 60, ("liten", 45), ("stor", 80), source="MVP2015 croissant stk 45/80 g (mean 60)")
DONUT = T("st", 65, source="MVP2015 donuts stk 65 g")
SMULTRING = T("st", 45, source="MVP2015 smultringer stk 45 g")
DANISH = T("st", 80, source="MVP2015 wienerbrød med eggekrem stk 80 g")
DANISH_JAM = T("st", 65, source="MVP2015 wienerbrød med syltetøy stk 50/80 g (mean)")
MUFFIN = T("st", 35, ("liten", 30), source="MVP2015 muffins hjemmelaget 35 g (uten glasur 30 g)")
MUFFIN_BOUGHT = T("st", 100, ("liten", 35), ("stor", 150), source="MVP2015 muffins kjøpt 35/100/150 g")
CUPCAKE = T("st", 60, source="MVP2015 cupcakes stk 60 g")
WAFFLE = T("st", 85, ("hjärta", 17), source="MVP2015 vafler plate 85 g, hjerte 17 g")
PANCAKE = T("st", 65, source="MVP2015 pannekaker stk 65 g")
SVELE = T("st", 50, source="st 50 g estimate (a svele, cf. MVP2015 pannekaker stk 65 g)")
LEFSE = T("st", 90, ("liten", 55), ("stor", 120), source="MVP2015 kakelefse, tykklefse kjøpt stk 55/120 g (mean 90)")
LEFSE_THIN = T("st", 35, source="MVP2015 kakelefse, type Vestlandslefsa stk 35 g")
MAZARIN = T("st", 55, source="MVP2015 mazarin stk 55 g")
NAPOLEON = T("st", 150, source="MVP2015 napoleonskake stk 150 g")
KRANSEKAKE = T("st", 40, source="MVP2015 kransekakestang stk 40 g")
MERINGUE = T("st", 3, source="MVP2015 marengs stk 3 g")
MACAROON = T("st", 20, source="MVP2015 kokosmakroner stk 20 g")
TART_SHELL = T("st", 30, source="MVP2015 terteskjell stk 30 g")
CHOUX = T("st", 35, source="MVP2015 vannbakkels med fyll stk 35 g")
CHOUX_EMPTY = T("st", 20, source="MVP2015 vannbakkels uten fyll stk 20 g")
SCONE = T("st", 60, source="st 60 g estimate by analogy (MVP2015 hvetebolle hjemmelaget 60 g)")
BAR = T("st", 40, source="st 40 g estimate (a cereal bar)")

CEREAL = T("port", 35, ("dl", 15), ("msk", 3), source="MVP2015 frokostblanding porsjon 35 g, dl 9-20 g (corn flakes 14, sjokoladesmak 15, frosties 16), ss 2-3.5 g")
PUFFED = T("port", 35, ("dl", 9), ("msk", 2), source="MVP2015 puffet havre/hvete/ris porsjon 35 g, dl 9 g, ss 2 g")
MUESLI = T("dl", 50, ("msk", 7), ("port", 100), source="MVP2015 müsli, kornblanding dl 50 g, ss 7 g, porsjon 100 g")
CRUSLI = T("dl", 40, ("msk", 6), ("port", 100), source="MVP2015 ristet havre med frukt, type Crüsli dl 40 g, ss 6 g, porsjon 100 g")
OATS = T("dl", 40, ("msk", 6), source="MVP2015 havregryn dl 40 g, ss 6 g")
PORRIDGE = T("port", 350, ("dl", 100), source="MVP2015 grøt porsjon 350 g, dl 100 g")
BRAN_OAT = T("msk", 7, ("tsk", 3), ("dl", 50), source="MVP2015 havrekli ss 7 g, ts 3 g, dl 50 g")
BRAN_WHEAT = T("msk", 3.5, ("tsk", 1.5), ("dl", 25), source="MVP2015 hvetekli ss 3.5 g, ts 1.5 g, dl 25 g")
GERM = T("msk", 5, ("tsk", 2), ("dl", 35), source="MVP2015 hvetekim ss 5 g, ts 2 g, dl 35 g")


def FLOUR(dl, msk, tsk, what):
    return T("dl", dl, ("msk", msk), ("tsk", tsk), source="MVP2015 " + what + f" dl {dl} g, ss {msk} g, ts {tsk} g")


FLOUR_ANALOGY = T("dl", 55, ("msk", 9), ("tsk", 4), source="by analogy: MVP2015 hvetemel siktet dl 55 g, ss 9 g, ts 4 g")
GROATS = T("dl", 80, ("msk", 13), source="MVP2015 byggryn dl 80 g, ss 13 g")
SEMOLINA = T("dl", 70, ("msk", 10), source="MVP2015 semulegryn dl 70 g, ss 10 g")
BULGUR_DRY = T("port", 75, ("dl", 80), source="MVP2015 bulgurgryn tørr porsjon 75 g, dl 80 g")
BULGUR_COOKED = T("port", 225, source="MVP2015 bulgurgryn kokt porsjon 225 g")
COUSCOUS_DRY = T("port", 75, ("dl", 75), source="MVP2015 couscous tørr porsjon 75 g, dl 75 g")
COUSCOUS_COOKED = T("port", 190, source="MVP2015 couscous kokt porsjon 190 g")
QUINOA_DRY = T("port", 75, ("dl", 70), ("msk", 11), source="MVP2015 quinoa tørr porsjon 75 g, dl 70 g, ss 11 g")
QUINOA_COOKED = T("port", 185, source="MVP2015 quinoa kokt porsjon 185 g")
PASTA_DRY = T("port", 75, ("dl", 30), source="MVP2015 pasta tørr porsjon 75 g, dl 30 g")
PASTA_WHOLE_DRY = T("port", 85, ("dl", 30), source="MVP2015 fullkornpasta tørr porsjon 85 g, dl 30 g")
PASTA_COOKED = T("port", 195, source="MVP2015 pasta, spagetti, makaroni kokt porsjon 195 g")
FRESH_PASTA = T("port", 110, source="MVP2015 fersk pasta porsjon 110 g")
FILLED_PASTA = T("port", 110, ("dl", 45), ("st", 5), source="MVP2015 fersk pasta porsjon 110 g / tortellini dl 45 g, stk 5 g")
NOODLES_DRY = T("port", 85, source="MVP2015 nudler tørr porsjon 85 g")
NOODLES_COOKED = T("port", 180, source="MVP2015 nudler uten egg kokt porsjon 180 g")
EGG_NOODLES_COOKED = T("port", 220, source="MVP2015 nudler med egg kokt porsjon 220 g")
RICE_DRY = T("port", 55, ("dl", 80), ("msk", 12), source="MVP2015 ris tørr porsjon 55 g, dl 80 g / msk 12 g estimate (as our Swedish rice rows)")
RICE_PORRIDGE_DRY = T("dl", 90, ("msk", 14), source="MVP2015 grøtris dl 90 g / msk = 0.15 dl calc")
RICE_QUICK_DRY = T("port", 55, ("dl", 50), source="MVP2015 hurtigris tørr dl 50 g / port: MVP2015 ris tørr porsjon 55 g")
RICE_COOKED = T("port", 160, source="MVP2015 ris kokt porsjon 160 g")
MIX = T("dl", 60, ("msk", 9), source="estimate by analogy: a baking mix measured as flour (MVP2015 mel dl 40-70 g)")

NUTS = T("näve", 20, ("dl", 60), ("msk", 9), source="MVP2015 nøtter neve 20 g, dl 45-65 g (mostly 60) / msk 9 g by analogy (MVP2015 frø ss 8-10 g)")
SEEDS = T("msk", 9, ("tsk", 3), ("dl", 60), source="MVP2015 sesamfrø, gresskarkjerner ss 9 g (solsikkefrø, linfrø 8 g), dl 55-60 g / tsk = msk/3 calc")
CHESTNUT = T("st", 8, source="MVP2015 kastanjer ristede stk 8 g")
NUT_BUTTER = T("smörgås", 15, ("msk", 17), source="MVP2015 peanøttsmør til en brødskive 15 g, ss 17 g")

POTATO = T("port", 170, ("st", 55), ("liten", 30), ("stor", 100), source="MVP2015 potet kokt/rå porsjon 170 g, middels netto 55 g (liten 30, stor 100)")
FRIES = T("port", 135, ("dl", 45), source="MVP2015 pommes frites porsjon 135 g, dl 45 g")
MASH = T("port", 200, ("dl", 100), source="MVP2015 potetmos porsjon 200 g, dl 100 g")
MASH_POWDER = T("dl", 35, ("msk", 4), ("tsk", 2), source="MVP2015 potetmospulver dl 35 g, ss 4 g, ts 2 g")
POTATO_SALAD = T("msk", 19, ("dl", 100), ("port", 135), source="MVP2015 potetsalat ss 19 g, dl 100 g / port 135 g by analogy (MVP2015 salat porsjon)")
GRATIN = T("port", 200, ("dl", 100), source="port 200 g by analogy (MVP2015 potetmos porsjon 200 g) / dl 100 g estimate")

VEG = T("port", 100, ("dl", 55), ("msk", 8), ("stor port", 150), source="port 100 g estimate (the common 100 g unit for vegetables / cf. MVP2015 salat porsjon 135 g) / dl: MVP2015 chopped raw vegetables mostly 55 g per dl / msk = 0.15 dl calc")


def VEG_ONE(st, what, *more):
    return T("st", st, *more, source="MVP2015 " + what)


CUCUMBER = VEG_ONE(325, "agurk netto 325 g, skive 6 g, dl 55 g", ("skiva", 6), ("dl", 55))
TOMATO = VEG_ONE(95, "tomat netto 95 g, skive 13 g, dl 65 g", ("skiva", 13), ("dl", 65))
CHERRY_TOMATO = VEG_ONE(15, "cherrytomat netto 15 g, dl 65 g", ("dl", 65))
PEPPER = VEG_ONE(145, "paprika netto 145 g, skive 10 g, dl 55 g", ("skiva", 10), ("dl", 55))
ONION = VEG_ONE(160, "løk gul/rød netto 160 g, dl 55 g", ("dl", 55), ("msk", 8))
SHALLOT = VEG_ONE(13, "sjalottløk netto 13/45 g", ("stor", 45))
SPRING_ONION = VEG_ONE(19, "vårløk netto 19 g, dl 40 g", ("dl", 40))
LEEK = VEG_ONE(210, "purreløk netto 210 g, skive 2 g, dl 45 g", ("skiva", 2), ("dl", 45))
CARROT = VEG_ONE(80, "gulrot netto 55/80/125 g, dl (raspet) 40 g", ("liten", 55), ("stor", 125), ("dl", 40))
CARROT_COOKED = VEG_ONE(75, "gulrot kokt stk 50/75/120 g", ("liten", 50), ("stor", 120))
CAULIFLOWER = T("bukett", 30, ("st", 480), source="MVP2015 blomkål bukett 30 g, netto 480 g")
BROCCOLI = T("bukett", 25, ("st", 395), source="MVP2015 brokkoli bukett 25 g, netto 395 g")
BROCCOLI_COOKED = T("bukett", 35, ("st", 440), source="MVP2015 brokkoli kokt bukett 35 g, stk 440 g")
CABBAGE = T("port", 100, ("dl", 35), ("st", 1150), source="port 100 g estimate / MVP2015 hodekål dl (snittet) 35 g, netto 1150 g")
ICEBERG = T("blad", 40, ("dl", 25), source="MVP2015 isbergsalat blad 40 g, dl 25 g")
LEAF_SALAD = T("dl", 10, ("port", 30), source="MVP2015 rapidsalat dl 10 g (ruccola 11 g, spinat 12 g) / port 30 g estimate")
GARLIC = T("klyfta", 2.5, source="MVP2015 hvitløk fedd 2.5 g")
GINGER = T("cm", 3, ("msk", 6), source="MVP2015 ingefærrot cm rot 3 g / msk 6 g estimate (grated)")
MUSHROOM = VEG_ONE(18, "sjampinjong netto 18 g, dl 35 g", ("dl", 35))
CHANTERELLE = T("dl", 30, ("port", 100), source="MVP2015 kantarell dl 30 g / port 100 g estimate")
AVOCADO = VEG_ONE(175, "avocado netto 130/220 g (mean 175), dl (biter) 60 g", ("halv", 88), ("dl", 60))
CORN = T("dl", 70, ("st", 140), source="MVP2015 mais dl 70 g, kolbe netto 140 g")
OLIVE = T("st", 5, ("dl", 50), source="MVP2015 oliven stk 3/7 g (mean 5), dl 50 g")
PICKLED_CUCUMBER = T("skiva", 5, ("dl", 55), source="MVP2015 agurker syltede skive 5 g, dl 55 g")
PICKLED_BEET = T("skiva", 12, ("dl", 70), source="MVP2015 rødbeter syltede skive 12 g, dl 70 g")
KETCHUP = T("msk", 20, ("tsk", 7), ("dl", 110), source="MVP2015 tomatketchup ss 20 g, dl 110 g / tsk 7 g estimate")
TOMATO_PUREE = T("msk", 18, ("dl", 100), source="MVP2015 tomatpuré ss 18 g, dl 100 g")
TOMATO_CAN = T("dl", 100, ("burk", 400), source="MVP2015 tomat hermetisk dl 100 g / burk 400 g estimate (a standard tin)")
SUNDRIED = T("st", 3, source="MVP2015 tomat soltørket stk 3 g (innlagt i olje 7 g)")
SUNDRIED_OIL = T("st", 7, source="MVP2015 tomat soltørket innlagt i olje stk 7 g")
CAPERS = T("tsk", 5, ("msk", 9), source="by analogy: MVP2015 kapers dl 60 g (msk = 0.15 dl calc, tsk = msk/2 estimate)")
DIP = T("msk", 15, ("dl", 100), source="estimate (" + DEF + " x ~1 g/ml)")
NORI = T("st", 2.5, source="MVP2015 nori stk 2.5 g")
SPINACH = T("dl", 12, ("port", 100), source="MVP2015 spinat rå dl 12 g / port 100 g estimate")
SPINACH_FROZEN = T("port", 100, ("terning", 14), source="port 100 g estimate / MVP2015 spinat frossen terning 14 g")
ASPARAGUS = VEG_ONE(16, "asparges netto 16 g")
CELERY = T("stjälk", 33, ("dl", 50), source="MVP2015 stilkselleri stilk 33 g, dl 50 g")
BEAN_SPROUTS = T("dl", 40, ("port", 50), source="estimate by analogy (MVP2015 alfalfaspirer dl 20 g, chopped vegetables 55 g)")
GREEN_BEANS = T("st", 3, ("port", 100), source="MVP2015 bønner grønne stk 3 g / port 100 g estimate")
SUGAR_PEAS = T("st", 3.5, ("port", 100), source="MVP2015 sukkererter stk 3.5 g / port 100 g estimate")
PEAS = T("dl", 60, ("port", 100), source="MVP2015 erter frosne dl 60 g / port 100 g estimate")
CHILI = T("st", 7, source="MVP2015 chili rød netto 7 g")
JALAPENO = T("st", 14, source="MVP2015 jalapeño netto 14 g")
SWEET_POTATO = VEG_ONE(130, "søtpotet netto 130 g, dl 60 g", ("dl", 60))
BEETROOT = VEG_ONE(120, "rødbete netto 120 g, dl 55 g", ("dl", 55))
ROOT = T("port", 100, ("dl", 55), source="port 100 g estimate / MVP2015 kålrot, nepe, pastinakk dl 55 g")

FRUIT = T("port", 100, ("st", 125), ("dl", 60), ("msk", 9), source="port 100 g estimate (as our Swedish Frukt, bär row) / st: MVP2015 eple middels netto 125 g / dl: MVP2015 bær 50-60 g, frukt i biter 50-75 g per dl / msk = 0.15 dl calc")
BERRIES = T("dl", 55, ("port", 100), ("msk", 8), source="MVP2015 bær dl 50-60 g / port 100 g estimate / msk = 0.15 dl calc")


def FRUIT_ONE(st, what, *more):
    return T("st", st, *more, source="MVP2015 " + what)


APPLE = FRUIT_ONE(125, "eple netto 90/125/165 g, dl 50 g", ("liten", 90), ("stor", 165), ("dl", 50))
PEAR = FRUIT_ONE(175, "pære netto 145/205 g, dl 60 g", ("liten", 145), ("stor", 205), ("dl", 60))
BANANA = FRUIT_ONE(120, "banan netto 120 g, dl 75 g", ("dl", 75))
ORANGE = FRUIT_ONE(195, "appelsin netto 115/195/275 g, båt 35 g, dl 70 g", ("klyfta", 35), ("liten", 115), ("dl", 70))
CLEMENTINE = FRUIT_ONE(70, "klementin netto 60/85 g")
KIWI = FRUIT_ONE(75, "kiwi netto 75 g, skive 15 g, dl 65 g", ("skiva", 15), ("dl", 65))
PLUM = FRUIT_ONE(50, "plomme netto 30/50/105 g, dl 65 g", ("dl", 65))
PEACH = FRUIT_ONE(150, "fersken netto 150 g")
NECTARINE = FRUIT_ONE(115, "nektarin netto 115 g, dl 75 g", ("dl", 75))
APRICOT = FRUIT_ONE(35, "aprikos netto 35 g")
MANGO = FRUIT_ONE(335, "mango netto 335 g, dl 70 g", ("dl", 70))
PINEAPPLE = T("dl", 65, ("st", 665), source="MVP2015 ananas dl 65 g, netto 665 g")
GRAPES = T("dl", 70, ("st", 5), source="MVP2015 drue dl 70 g, stk netto 4-6 g")
STRAWBERRY = T("dl", 60, ("st", 20), source="MVP2015 jordbær dl 60 g, stk netto 10/20/30 g")
LEMON = FRUIT_ONE(80, "sitron netto 80 g, skive 15 g", ("skiva", 15))
LIME = FRUIT_ONE(65, "lime netto 65 g, båt/skive 10 g", ("skiva", 10))
GRAPEFRUIT = FRUIT_ONE(130, "grapefrukt netto 130 g")
MELON = T("skiva", 55, ("dl", 70), source="MVP2015 melon galia/honning skive 55 g, dl 70 g")
WATERMELON = T("skiva", 80, ("dl", 70), source="MVP2015 melon vann skive 80 g, dl 70 g")
POMEGRANATE = FRUIT_ONE(190, "granateple netto 190 g, dl 60 g", ("dl", 60))
SHARON = FRUIT_ONE(125, "sharon, kakifrukt netto 125 g, dl 75 g", ("dl", 75))
PAPAYA = FRUIT_ONE(250, "papaya netto 250 g, dl 60 g", ("dl", 60))
PASSION = FRUIT_ONE(18, "pasjonsfrukt netto 18 g")
LYCHEE = FRUIT_ONE(12, "litchi netto 12 g")
FIG = FRUIT_ONE(20, "fiken tørket stk 20 g")
DATE = FRUIT_ONE(8, "daddel tørket stk 8 g")
PRUNE = FRUIT_ONE(8, "svisker stk 8 g, dl 75 g", ("dl", 75))
DRIED_APRICOT = FRUIT_ONE(7, "aprikos tørket stk 7 g, dl 50 g", ("dl", 50))
DRIED_APPLE = T("ring", 5, ("dl", 25), source="MVP2015 eple tørket ring 5 g, dl 25 g")
RAISINS = T("msk", 9, ("dl", 60), source="MVP2015 rosiner dl 60 g / msk = 0.15 dl calc")
DRIED_FRUIT = T("msk", 9, ("dl", 60), source="by analogy: MVP2015 rosiner dl 60 g / msk = 0.15 dl calc")
CHERRY = T("st", 7, ("dl", 60), source="MVP2015 kirsebær netto 7 g, dl 60 g")
PHYSALIS = FRUIT_ONE(4.5, "physalis netto 4.5 g")
CANNED_FRUIT = T("dl", 105, ("st", 90), source="MVP2015 fersken/pære hermetisk dl 105 g, stk 90 g")
CANNED_PINEAPPLE = T("ring", 40, ("dl", 105), source="MVP2015 ananas hermetisk ring 40 g, dl 105 g")
JAM = T("msk", 16, ("smörgås", 20), ("tsk", 7), ("dl", 115), source="MVP2015 syltetøy, marmelade ss 16 g, porsjon 20 g (smörgås), dl 115 g / tsk 7 g estimate (as our Swedish Sylt row)")
APPLE_SAUCE = T("dl", 100, ("msk", 16), source="dl 100 g estimate / msk by analogy (MVP2015 syltetøy ss 16 g)")
COCONUT = T("dl", 35, ("msk", 5), ("tsk", 2.5), source="MVP2015 kokosmasse dl 35 g, ss 5 g, ts 2.5 g")
ZEST = T("tsk", 2, source="tsk 2 g estimate (grated peel)")

LEGUME_DRY = T("dl", 80, ("port", 80), source="MVP2015 bønner, erter, kikerter, linser tørre dl 80 g, porsjon (tørr) 80-85 g")
LEGUME_COOKED = T("port", 190, ("dl", 90), source="MVP2015 bønner brune kokt porsjon 190 g (linser kokt 215 g) / dl 90 g by analogy (MVP2015 hermetiske bønner)")
LEGUME_CAN = T("msk", 18, ("dl", 90), ("port", 190), source="MVP2015 bønner, kikerter, linser hermetisk ss 15-19 g, dl 75-100 g (kidney 90) / port: MVP2015 bønner kokt porsjon 190 g")
BEANS_TOMATO = T("msk", 19, ("dl", 110), source="MVP2015 bønner hvite i tomatsaus ss 19 g, dl 110 g")

SPICE = T("tsk", 2.5, ("krm", 0.5), ("msk", 7), source="MVP2015 pepper malt ts 2.5 g, ss 5 g / krm = tsk/5 calc (as our Swedish corrections for dried spices)")
HERB_FRESH = T("msk", 3, ("dl", 10), source="MVP2015 gressløk ss 3 g / dl: MVP2015 basilikum 5 g, dill, persille 12 g")
TACO_SPICE = T("msk", 8, ("tsk", 3.5), source="MVP2015 tacokrydder ss 8 g, ts 3.5 g")

SUGAR = T("tsk", 5, ("msk", 13), ("dl", 90), ("sockerbit", 2), source="MVP2015 sukker hvitt ts 5 g, ss 13 g, dl 90 g, sukkerbit 2 g")
BROWN_SUGAR = T("tsk", 5.5, ("msk", 10), ("dl", 70), source="MVP2015 sukker brunt ts 5.5 g, ss 10 g, dl 70 g")
ICING_SUGAR = T("tsk", 4, ("msk", 8), ("dl", 55), source="MVP2015 melis ts 4 g, ss 8 g, dl 55 g")
VANILLA_SUGAR = T("tsk", 4.5, ("msk", 9), source="MVP2015 vaniljesukker ts 4.5 g, ss 9 g")
SYRUP = T("msk", 16, ("tsk", 7.5), ("dl", 140), source="MVP2015 sirup ss 16 g, ts 7.5 g, dl 140 g")
HONEY = T("tsk", 11, ("msk", 22), ("dl", 140), ("smörgås", 15), source="MVP2015 honning ts 11 g, ss 22 g, dl 140 g, til en brødskive 15 g")
CHOCOLATE = T("ruta", 6, ("kaka", 100), source="MVP2015 melkesjokolade, mørk sjokolade rute 4/8 g (mean 6) / kaka: MVP2015 kokesjokolade plate 100 g")
CHOCOLATE_BAR = T("st", 50, ("bit", 15), source="st 50 g estimate (a chocolate bar, MVP2015 sjokolade fylt stk 35/85 g) / bit 15 g estimate")
SWEETS = T("bit", 5, ("hg", 100), source="MVP2015 smågodt 3-15 g, drops 3-5 g, geléfrukter 5 g / hg = 100 g (loose sweets are sold per hg)")
DROPS = T("st", 3, source="MVP2015 drops stk 3 g")
PASTILLE = T("st", 1, source="MVP2015 pastiller stk 1 g")
CHEWING_GUM = T("st", 1, source="MVP2015 tyggegummi stk 1 g")
JELLY_SWEET = T("st", 5, ("hg", 100), source="MVP2015 geléfrukter, type Seigmenn stk 5 g / hg = 100 g")
MARSHMALLOW = T("st", 7, ("hg", 100), source="MVP2015 skumgodter stk 7 g / hg = 100 g")
CARAMEL = T("st", 5, source="MVP2015 karamell stk 5/15 g (as our Swedish karameller row)")
LIQUORICE = T("st", 10, ("hg", 100), source="MVP2015 lakris stk 5/15/20 g (middle 10) / hg = 100 g")
MARZIPAN = T("bit", 10, ("skiva", 20), source="MVP2015 marsipan bit 10 g, skive 20 g")
MARZIPAN_BAR = T("st", 40, source="MVP2015 marsipanbrød stk 25/40/65 g")
SNOWBALL = T("st", 50, source="MVP2015 kokosbolle stk 30/75 g (mean)")
ICE_CREAM = T("kula", 60, ("port", 95), ("dl", 60), source="MVP2015 iskrem kule 60 g, porsjon 95 g, dl 60 g")
ICE_CONE = T("st", 105, source="MVP2015 iskrem med kjeks, type Krone-is stk 75/135 g (mean)")
ICE_STICK = T("st", 40, source="MVP2015 iskrem pinneis fløteis med sjokoladetrekk stk 40 g")
ICE_LOLLY = T("st", 65, source="MVP2015 saftis stk 65 g")
SORBET = T("kula", 75, ("port", 95), source="MVP2015 sorbet kule 75 g, porsjon 95 g")
PUDDING = T("port", 140, ("dl", 100), source="MVP2015 pudding, fromasj, gelé porsjon 140 g / dl 100 g estimate")
DESSERT_SAUCE = T("port", 25, ("msk", 17), source="MVP2015 karamellsaus, sjokoladesaus porsjon 25 g, ss 17 g")
VANILLA_SAUCE = T("port", 75, ("dl", 100), source="MVP2015 vaniljesaus porsjon 75 g, dl 100 g")
CUSTARD = T("msk", 13, ("dl", 95), ("port", 140), source="MVP2015 vaniljekrem, eggekrem ss 13 g, dl 95 g / port: MVP2015 pudding porsjon 140 g")
FROSTING = T("msk", 17, ("dl", 130), source="MVP2015 sjokoladeglasur, melisglasur ss 17 g, dl 130-135 g")
BUTTERCREAM = T("msk", 14, ("dl", 95), source="MVP2015 smørkrem ss 14 g, dl 95 g")
SWEET_SPREAD = T("smörgås", 15, ("msk", 17), source="MVP2015 sjokoladepålegg, nøttepålegg til en brødskive 15 g / msk 17 g by analogy (MVP2015 peanøttsmør ss 17 g)")
DESSERT_SOUP = T("port", 150, ("dl", 100), source="port 150 g estimate (a dessert soup or porridge) / dl 100 g estimate")
PIE = T("bit", 80, source="by analogy: MVP2015 eplepai, eplekake porsjon 80 g")

FAT = T("smörgås", 5, ("tsk", 7), ("msk", 15), ("dl", 90), source="MVP2015 smør, margarin til en brødskive 5 g, ts 7 g, ss 15 g / dl: MVP2015 tran 90 g per dl")
OIL = T("msk", 10, ("tsk", 4.5), ("dl", 90), source="MVP2015 olje, flytende margarin ss 10 g, ts 4.5 g / dl: MVP2015 tran 90 g")
COOKING_FAT = T("msk", 15, ("tsk", 7), ("dl", 90), source="MVP2015 smør, margarin ss 15 g, ts 7 g / dl: MVP2015 tran 90 g per dl (a cooking fat is not spread on bread)")
MAYO = T("msk", 13, ("tsk", 6), ("smörgås", 10), ("dl", 95), source="MVP2015 majones, remulade ss 13 g, ts 6 g, til en brødskive 10 g, dl 95 g")
MAYO_SALAD = T("smörgås", 30, ("msk", 16), ("tsk", 7), ("dl", 95), source="MVP2015 majonessalat, påleggssalat til en brødskive 30 g, ss 16 g, ts 7 g, dl 95 g")
DRESSING = T("port", 25, ("msk", 18), ("tsk", 7), ("dl", 100), source="MVP2015 dressing av majones porsjon 25 g, ss 18 g, ts 7 g, dl 100 g")
OIL_DRESSING = T("port", 25, ("msk", 10), ("tsk", 4.5), ("dl", 90), source="MVP2015 dressing av olje og eddik porsjon 25 g, ss 10 g, ts 4.5 g, dl 90 g")

DRINK = T("glas", 200, ("dl", 100), ("kopp", 150), ("msk", 15), source="glas 2 dl x ~1 g/ml estimate (as our Swedish Dryck row) / kopp: SNL kaffekopp 150 ml / msk: " + DEF)
SOFT_DRINK = T("burk", 330, ("flaska", 500), ("glas", 200), ("dl", 100), source="burk 33 cl, flaska 50 cl, glas 2 dl estimate (x ~1 g/ml)")
WATER = T("glas", 200, ("flaska", 500), ("dl", 100), source="glas 2 dl, flaska 50 cl estimate (x 1 g/ml)")
BEER = T("burk", 330, ("flaska", 330), ("stor", 500), ("dl", 100), source="as our Swedish beer rows: burk, flaska 33 cl, stor 50 cl x ~1 g/ml")
WINE = T("glas", 150, ("dl", 100), ("flaska", 750), source="as our Swedish wine rows: glas 15 cl, flaska 75 cl x ~1 g/ml")
FORTIFIED = T("glas", 80, ("cl", 10), source="as our Swedish corrections: fortified wine glas 8 cl x ~1 g/ml")
SPIRITS = T("4 cl", 38, ("2 cl", 19), ("cl", 9.5), source="4 cl x 0.95 g/ml calc (as our Swedish spirits rows)")
LIQUEUR = T("4 cl", 42, ("2 cl", 21), ("cl", 10.5), source="4 cl x ~1.05 g/ml calc (as our Swedish corrections for liqueurs)")
COFFEE = T("kopp", 150, ("mugg", 250), ("dl", 100), source="SNL kaffekopp 150 ml, tekopp 250 ml (mugg) x 1 g/ml")
ESPRESSO = T("kopp", 30, ("dubbel", 60), source="as our Swedish espresso row: kopp 3 cl, dubbel 6 cl")
COFFEE_MILK = T("kopp", 250, ("dl", 100), source="kopp 250 g estimate (SNL tekopp 250 ml, a café cup) / dl 100 g")
SMALL_COFFEE = T("kopp", 100, ("dl", 100), source="kopp 1 dl estimate (a cortado or macchiato) x ~1 g/ml")
TEA = T("kopp", 250, ("dl", 100), source="SNL tekopp 250 ml x 1 g/ml")
CONCENTRATE = T("till glas", 50, ("dl", 130), source="the concentrate for one 2 dl glass at 1+4: 4 cl x ~1.3 g/ml calc (as our Swedish corrections) / dl 130 g calc")
LEMON_JUICE = T("msk", 15, ("tsk", 5), ("dl", 100), source="as our Swedish corrections: lemon juice msk 15 g (" + DEF + " x ~1 g/ml)")
SMOOTHIE = T("glas", 250, ("dl", 100), source="glas 25 cl estimate (a smoothie bottle or café glass)")
ENERGY_DRINK = T("burk", 250, ("dl", 100), source="burk 25 cl estimate (the common can)")
SHOT = T("st", 60, source="st 6 cl estimate (a shot glass)")
SLUSH = T("glas", 300, ("dl", 100), source="glas 3 dl estimate (a café drink)")

SAUCE = T("port", 75, ("dl", 100), ("msk", 15), source="MVP2015 brun saus, bearnaisesaus, hvit saus porsjon 75 g, dl 100 g / msk: " + DEF)
SAUCE_POWDER = T("msk", 11, ("tsk", 4.5), ("dl", 70), source="by analogy: MVP2015 buljongpulver ss 11 g, ts 4.5 g, dl 70 g")
PESTO = T("msk", 18, ("tsk", 7), ("dl", 100), source="MVP2015 pesto ss 18 g, ts 7 g, dl 100 g")
SOY_SAUCE = T("msk", 13, ("tsk", 6), ("dl", 115), source="MVP2015 soyasaus ss 13 g, ts 6 g, dl 115 g")
BBQ_SAUCE = T("msk", 17, ("tsk", 6), source="MVP2015 dipsaus, barbequesaus ss 17 g, ts 6 g")
TACO_SAUCE = T("msk", 17, ("tsk", 7), ("dl", 105), source="MVP2015 tacosaus ss 17 g, ts 7 g, dl 105 g")
MUSTARD = T("tsk", 7, ("msk", 16), ("dl", 100), source="MVP2015 sennep ts 7 g, ss 16 g, dl 100 g")
VINEGAR = T("msk", 11, ("tsk", 5), ("dl", 100), source="MVP2015 eddik ss 11 g, ts 5 g, dl 100 g")
SALT = T("krm", 1.4, ("tsk", 7), ("msk", 17), ("dl", 130), source="MVP2015 salt fint ts 7 g, ss 17 g, dl 130 g / krm = tsk/5 calc")
BAKING_POWDER = T("tsk", 5.5, ("msk", 14), source="MVP2015 bakepulver ts 5.5 g, ss 14 g")
YEAST = T("paket", 50, source="MVP2015 pressgjær stk 50 g")
DRY_YEAST = T("påse", 12, ("tsk", 3), ("msk", 6), source="MVP2015 tørrgjær pose 12 g, ts 3 g, ss 6 g")
GELATINE = T("blad", 2, ("tsk", 4), ("msk", 8), source="MVP2015 gelatin plate 2 g, ts 4 g, ss 8 g")
COCOA = T("tsk", 4.5, ("msk", 7), ("dl", 50), source="MVP2015 kakaopulver ts 4.5 g, ss 7 g, dl 50 g")
COCOA_INSTANT = T("tsk", 4, ("msk", 8), ("dl", 45), source="MVP2015 sjokoladepulver rett i koppen ts 4 g, ss 8 g, dl 45 g")
BOUILLON_POWDER = T("tsk", 4.5, ("msk", 11), ("dl", 70), source="MVP2015 buljongpulver ts 4.5 g, ss 11 g, dl 70 g")
BOUILLON = T("dl", 100, ("port", 250), source="dl 100 g estimate (x ~1 g/ml) / port 250 g estimate (a cup of broth)")
COCONUT_MILK = T("dl", 95, ("msk", 10), ("tsk", 4), source="MVP2015 kokosmelk dl 95 g, ss 10 g, ts 4 g")
CREAMER_POWDER = T("tsk", 3, ("msk", 6), ("dl", 55), source="MVP2015 melkepulver (instant coffee creamer) ts 3 g, ss 6 g, dl 55 g")
CONDENSED = T("msk", 20, ("dl", 130), source="estimate (a thick syrup-like liquid: cf. MVP2015 sirup ss 16-19 g, dl 140 g)")
TOPPING = T("dl", 25, ("msk", 2.5), source="MVP2015 krem/topping på boks dl 25 g, ss 2.5 g")
CHIPS = T("dl", 12, ("port", 30), source="MVP2015 potetchips dl 12 g / port 30 g estimate")
POPCORN = T("dl", 3, ("port", 30), source="MVP2015 popcorn dl 3 g / port 30 g estimate")
CHEESE_DOODLES = T("dl", 10, ("port", 30), source="MVP2015 ostepop dl 10 g / port 30 g estimate")
POTATO_SNACK = T("dl", 20, ("port", 30), source="MVP2015 potetskruer dl 20 g / port 30 g estimate")
SALT_STICKS = T("st", 2, ("port", 30), source="MVP2015 saltstenger stk 2 g / port 30 g estimate")
TORTILLA_CHIPS = T("st", 3, ("port", 30), source="MVP2015 tortillachips stk 3 g / port 30 g estimate")
BACON_CRISP = T("dl", 17, ("st", 2), source="MVP2015 baconcrisp dl 17 g, stk 2 g")
PIZZA = T("port", 300, ("bit", 100), source="MVP2015 pizza porsjon 300 g / bit 100 g estimate")
PIZZA_ROLL = T("st", 60, source="st 60 g estimate by analogy (MVP2015 bakery buns 50-80 g)")
TACO = T("port", 300, ("st", 150), source="port 300 g by analogy (MVP2015 gryterett, pizza porsjon) / st 150 g estimate (one taco or wrap)")
VEG_BURGER = T("st", 100, ("port", 150), source="by analogy: MVP2015 hamburger rå, karbonade stk 100 g, porsjon 150 g")
VEG_MINCE = T("port", 150, ("dl", 60), source="by analogy: MVP2015 tilberedt kjøtt porsjon 150 g / dl 60 g estimate")
VEG_SAUSAGE = T("st", 60, ("port", 150), source="by analogy: MVP2015 grillpølse stk 60 g / port 150 g estimate")
VEG_BALL = T("st", 15, ("port", 150), source="by analogy: MVP2015 kjøttboller kylling og kalkun stk 15 g, porsjon 150 g")
VEG_SPREAD = T("smörgås", 15, ("msk", 16), source="MVP2015 vegetabilsk postei (Tartex), tahini til en brødskive 15 g / msk: MVP2015 tahini ss 16 g")
VEG_SLICE = T("skiva", 12, ("smörgås", 20), source="by analogy: MVP2015 kokt skinke skive 12 g / smörgås 20 g estimate")
VEG_CHEESE = T("skiva", 10, ("smörgås", 20), ("dl", 40), source="by analogy: MVP2015 hvitost skive 10 g, til en brødskive 20 g, dl 40 g")
SOY_SAUSAGE_CAN = T("smörgås", 40, source="MVP2015 soyapølse hermetisk til en brødskive 40 g")
TOFU = T("dl", 100, ("port", 100), source="MVP2015 soyabønneost, tofu dl 100 g / port 100 g estimate")
PROTEIN_PORTION = T("port", 100, ("dl", 60), source="port 100 g estimate (a portion of a meat substitute) / dl 60 g estimate")
FALAFEL = T("st", 20, ("port", 150), source="st 20 g estimate by analogy (MVP2015 fiskeboller stk 25 g, kjøttboller 15 g) / port 150 g estimate")
HUMMUS = T("msk", 16, ("smörgås", 15), ("dl", 100), source="by analogy: MVP2015 tahini ss 16 g, til en brødskive 15 g / dl 100 g estimate")
COOKING_BASE = T("dl", 100, ("msk", 15), source="dl 100 g, msk 15 g estimate (" + DEF + " x ~1 g/ml)")
SOUR_OAT = T("msk", 18, ("dl", 100), source="by analogy: MVP2015 rømme ss 18 g, dl 100 g")
TABLET = None  # filled per food from the weight in its name
COD_LIVER_OIL = T("tsk", 4.5, ("msk", 10), source="MVP2015 tran ts 4.5 g, ss 10 g")
LIQUID_SUPPLEMENT = T("msk", 15, ("tsk", 5), source="estimate (one dose of a liquid supplement: " + DEF + " x ~1 g/ml)")
DOUGH = T("port", 100, source="port 100 g estimate (a portion of dough)")
NUTROAST = T("port", 150, source="port 150 g estimate by analogy (MVP2015 tilberedt kjøtt porsjon 150 g)")
SUSHI_VEG = MAKI

BABY_POWDER = T("dl", 40, ("msk", 6), ("tsk", 3), source="MVP2015 spedbarnsmat grøt pulver dl 40 g, ss 6 g, ts 3 g")
BABY_PORRIDGE = T("dl", 100, ("msk", 17), ("tsk", 8), source="MVP2015 spedbarnsmat grøt spiseklar dl 100 g, ss 17 g, ts 8 g")
BABY_JAR = T("dl", 100, ("msk", 16), ("tsk", 5), source="MVP2015 spedbarnsmat mat på glass dl 100 g, ss 16 g, ts 5 g")
FORMULA = T("dl", 100, ("msk", 11), ("tsk", 5), source="MVP2015 morsmelkerstatning drikkeklar dl 100 g, ss 11 g, ts 5 g")
FORMULA_POWDER = T("dl", 50, ("msk", 7), ("tsk", 2), source="MVP2015 morsmelkerstatning pulver dl 50 g, ss 7 g, ts 2 g")
BREAST_MILK = T("dl", 100, ("msk", 11), ("tsk", 5), source="MVP2015 morsmelk dl 100 g, ss 11 g, ts 5 g")
GENERIC = T("port", 100, ("dl", 100), ("msk", 15), ("tsk", 5), source="estimate (" + DEF + " x ~1 g/ml)")

# --- Matvaretabellen: the group rows, then the foods the booklet names.
NO_GROUPS = {
    "Meieriprodukter": MILK,
    "Egg": EGG,
    "Kjøtt og fjørfe": MEAT,
    "Fisk og skalldyr": FISH,
    "Korn- og bakevarer": BREAD,
    "Nøtter og frø": NUTS,
    "Poteter": POTATO,
    "Grønnsaker": VEG,
    "Frukt og bær": FRUIT,
    "Belgvekster": LEGUME_DRY,
    "Urter og krydder": SPICE,
    "Sukker og søte produkter": SWEETS,
    "Spisefett": FAT,
    "Drikke": DRINK,
    "Diverse matvarer og retter": DISH,
    "Spedbarnsmat": BABY_JAR,
}

# (group or None, pattern on the food's name, template); the first match wins. A pattern is a
# regular expression searched in the name (case-insensitive).
NO_RULES = [
    # Meieriprodukter
    ("Meieriprodukter", r"^(Kaffefløte|Kaffemelk)", COFFEE_CREAM),
    ("Meieriprodukter", r"^(Kremfløte|Matfløte|Krem, pisket)", CREAM),
    ("Meieriprodukter", r"^(Crème Fraîche|Lettrømme|Seterrømme|Kvarg)", SOUR_CREAM),
    ("Meieriprodukter", r"^(Yoghurt|Skyr)", YOGHURT),
    ("Meieriprodukter", r"^Cottage", COTTAGE),
    ("Meieriprodukter", r"^(Feta|Halloumi|Paneer)", FETA),
    ("Meieriprodukter", r"^Mozzarella", MOZZARELLA),
    ("Meieriprodukter", r"^(Parmesan|Grana)", GRATED),
    ("Meieriprodukter", r"^Pizzaost", PIZZA_CHEESE),
    ("Meieriprodukter", r"^Gomme", GOMME),
    ("Meieriprodukter", r"^(Pultost|Gamalost)", PULTOST),
    ("Meieriprodukter", r"smørbar|^Kremost|^Prim|^Mascarpone|^Ricotta|^Crème Chérie", SPREAD_CHEESE),
    ("Meieriprodukter", r"brunost|^Geitost, brunost|^Fløtemysost|^Gudbrandsdalsost", BROWN_CHEESE),
    ("Meieriprodukter", r"blåmuggost|^Gorgonzola|^Roquefort|^Stilton", BLUE_CHEESE),
    ("Meieriprodukter", r"hvitmuggost|^Brie|^Camembert", WHITE_MOULD),
    ("Meieriprodukter", r"gulost|ost\b|^Chevre|^Gruyere|^Manchego|^Raclette|^Goudaost|^Nøkkelost|^Ridderost|^Gräddost|^Geitost, hvit", HARD_CHEESE),
    # Egg
    ("Egg", r"^Egg, .*stekt", EGG_FRIED),
    ("Egg", r"^Eggehvite", EGG_WHITE),
    ("Egg", r"^Eggeplomme", EGG_YOLK),
    ("Egg", r"^Eggerøre", SCRAMBLED),
    ("Egg", r"^Omelett", OMELETTE),
    ("Egg", r"^Eggedosis", EGGEDOSIS),
    # Kjøtt og fjørfe
    (None, r"^Cheeseburger", CHEESEBURGER),
    (None, r"^Hamburger, dobbel", HAMBURGER_DOUBLE),
    (None, r"^Hamburger, ekstra kjøtt", HAMBURGER_EXTRA),
    (None, r"^Hamburger, enkel", HAMBURGER),
    (None, r"^Kyllingburger", CHICKENBURGER),
    ("Kjøtt og fjørfe", r"^Hamburger, rå|^Karbonader|^Karbonadedeig, stekt", BURGER_PATTY),
    ("Kjøtt og fjørfe", r"^Kjøttboller, hermetisk", MEATBALL_CAN),
    ("Kjøtt og fjørfe", r"^Kjøttboller", MEATBALL),
    ("Kjøtt og fjørfe", r"^Kjøttkaker(?! med)", MEATCAKE),
    ("Kjøtt og fjørfe", r"^Medisterkaker", MEDISTERKAKE),
    ("Kjøtt og fjørfe", r"^Reinsdyrkaker", REINDEER_CAKE),
    ("Kjøtt og fjørfe", r"^Kjøttpudding", MEAT_PUDDING),
    ("Kjøtt og fjørfe", r"^Kyllingnuggets.*fastfood", NUGGET_FAST),
    ("Kjøtt og fjørfe", r"^Kyllingnuggets", NUGGET),
    ("Kjøtt og fjørfe", r"^Panetter", PANETT),
    ("Kjøtt og fjørfe", r"^Wienersnitzel", SCHNITZEL),
    ("Kjøtt og fjørfe", r"^Falukorv", FALUKORV),
    ("Kjøtt og fjørfe", r"^(Kjøttpølse|Medisterpølse|Innbakte pølser|Salsiccia|Chorizo)", RING_SAUSAGE),
    ("Kjøtt og fjørfe", r"^Sosisser", COCKTAIL_SAUSAGE),
    ("Kjøtt og fjørfe", r"^Grillpølse, med ost", CHEESE_GRILL),
    ("Kjøtt og fjørfe", r"^(Wienerpølse|Knakkpølse)", WIENER),
    ("Kjøtt og fjørfe", r"^(Grillpølse|Kylling- og kalkunpølse)", SAUSAGE),
    ("Kjøtt og fjørfe", r"postei", LIVER_PASTE),
    ("Kjøtt og fjørfe", r"^Bayonneskinke|^Fenalår|^Svinekam, røkt", T("skiva", 15, ("smörgås", 15), source="MVP2015 bayonneskinke, fenalår, svinekam røkt skive 15 g / smörgås 15 g estimate")),
    ("Kjøtt og fjørfe", r"^Kalkunfilet|^Kalkunrull", T("skiva", 11, ("smörgås", 15), source="MVP2015 kalkunfilet skive 11 g / smörgås 15 g estimate")),
    ("Kjøtt og fjørfe", r"^Kokt skinke|^Kalverull|^Lammerull|^Skinkerull|^Bogskinke", T("skiva", 12, ("smörgås", 15), source="MVP2015 kokt skinke, kalverull, lammerull, westfalerskinke skive 12 g / smörgås 15 g estimate")),
    ("Kjøtt og fjørfe", r"^Ribberull", T("skiva", 14, source="MVP2015 ribberull skive 14 g")),
    ("Kjøtt og fjørfe", r"^Roastbiff", T("skiva", 13, source="MVP2015 roastbiff skive 13 g")),
    ("Kjøtt og fjørfe", r"^Okserull", T("skiva", 9, source="MVP2015 okserull skive 9 g")),
    ("Kjøtt og fjørfe", r"^Salami, dansk", T("skiva", 10, source="MVP2015 salami dansk type skive 10 g")),
    ("Kjøtt og fjørfe", r"^(Salami|Pepperoni)", T("skiva", 7, source="MVP2015 salami skive 7 g")),
    ("Kjøtt og fjørfe", r"^Servelat", T("skiva", 9, source="MVP2015 servelat skive 9 g")),
    ("Kjøtt og fjørfe", r"^Spekeskinke", T("skiva", 8, source="MVP2015 spekeskinke skive 8 g")),
    ("Kjøtt og fjørfe", r"^Stabburpølse", T("skiva", 4.5, source="MVP2015 stabburpølse skive 4.5 g")),
    ("Kjøtt og fjørfe", r"^Sylte", T("skiva", 11, source="MVP2015 sylte skive 11 g")),
    ("Kjøtt og fjørfe", r"^Morrpølse", T("skiva", 2, source="MVP2015 morrpølse skive 2 g")),
    ("Kjøtt og fjørfe", r"^Reinsdyrpølse", T("skiva", 3.5, source="MVP2015 reinsdyrpølse skive 3.5 g")),
    ("Kjøtt og fjørfe", r"^Fårepølse", T("skiva", 5, source="MVP2015 fårepølse skive 5 g")),
    ("Kjøtt og fjørfe", r"^Fleskepølse", T("smörgås", 15, source="MVP2015 fleskepølse per brødskive 15 g")),
    ("Kjøtt og fjørfe", r"^(Fårikål|Lapskaus)", BIG_DISH),
    ("Kjøtt og fjørfe", r"suppe", SOUP),
    ("Kjøtt og fjørfe", r"^(Biff stroganoff|Chili con carne|Gulasj|Hyrdepai|Hønsefrikassé|Lammefrikassé|Lasagne|Moussaka|Pasta|Pytt i panne|Sodd|Kyllinggryte|Bidos|Kjøttkaker med|Svinestek med|Kebabkjøtt)", DISH),
    ("Kjøtt og fjørfe", r"^(Lever|Hjerte|Blod|Lungemos|Kyllingskinn)", OFFAL),
    ("Kjøtt og fjørfe", r"fett fra", COOKING_FAT),
    ("Kjøtt og fjørfe", r"^(Kylling|Høne|Kalkun|And|Gås|Rype)", POULTRY),
    ("Kjøtt og fjørfe", r", rå$|, rå,|kjøttdeig.*rå|deig, rå|farse, rå", MEAT_RAW),
    # Fisk og skalldyr
    ("Fisk og skalldyr", r"^Fiskeburger, panert, med brød", FISHBURGER_FAST),
    ("Fisk og skalldyr", r"^Fiskeboller", FISHBALL),
    ("Fisk og skalldyr", r"^Fiskekaker", FISHCAKE),
    ("Fisk og skalldyr", r"^Fiskeburger", FISHBURGER),
    ("Fisk og skalldyr", r"^Fiskepinner", FISH_FINGER),
    ("Fisk og skalldyr", r"^Fiskepudding", FISH_PUDDING),
    ("Fisk og skalldyr", r"^Fiskepaté", FISH_PATE),
    ("Fisk og skalldyr", r"^Fiskegrateng", FISH_GRATIN),
    ("Fisk og skalldyr", r"suppe", SOUP),
    ("Fisk og skalldyr", r"^(Fiskegryte|Plukkfisk|Kokt laks med|Ceviche)", DISH),
    ("Fisk og skalldyr", r"^Kabaret", KABARET),
    ("Fisk og skalldyr", r"^Kaviar", CAVIAR),
    ("Fisk og skalldyr", r"^Makrell i tomat", MACKEREL_TOMATO),
    ("Fisk og skalldyr", r"^Makrell, (kaldrøkt|varmrøkt)", SMOKED_MACKEREL),
    ("Fisk og skalldyr", r"^Laks, røkt|^Laks, filet, gravet|^Kveite.*røkt", SMOKED_SALMON),
    ("Fisk og skalldyr", r"^Ørret, filet, røkt", SMOKED_TROUT),
    ("Fisk og skalldyr", r"^Laksepålegg|^Sildesalat|^Sild, marinert", FISH_SPREAD),
    ("Fisk og skalldyr", r"^Sild, (kryddersild|sursild)|^Gaffelbiter", HERRING),
    ("Fisk og skalldyr", r"^Brisling, i", SPRAT),
    ("Fisk og skalldyr", r"^Rognleverpostei", ROE_PASTE),
    ("Fisk og skalldyr", r"^Rogn, torsk", ROE),
    ("Fisk og skalldyr", r"^Tunfisk, i", TUNA_CAN),
    ("Fisk og skalldyr", r"^Sushi, maki", MAKI),
    ("Fisk og skalldyr", r"^Sushi, nigiri", NIGIRI),
    ("Fisk og skalldyr", r"^Sashimi", SASHIMI),
    ("Fisk og skalldyr", r"^Reker, innbakt", BREADED_SHRIMP),
    ("Fisk og skalldyr", r"^Reker, i lake|^Krepsehale", SHRIMP_LAKE),
    ("Fisk og skalldyr", r"^Reker|^Kongereke", SHRIMP),
    ("Fisk og skalldyr", r"^Blåskjell", MUSSELS),
    ("Fisk og skalldyr", r"^(Hummer|Krabbe|Kongekrabbe|Snøkrabbe|Kreps)", SHELLFISH),
    ("Fisk og skalldyr", r"^Kamskjell", SCALLOP),
    ("Fisk og skalldyr", r"^Østers", OYSTER),
    ("Fisk og skalldyr", r"^Krabbepinner|^Surimi", CRABSTICK),
    ("Fisk og skalldyr", r"^Snegler|^Strandsnegle", SNAILS),
    ("Fisk og skalldyr", r"^Lutefisk", LUTEFISK),
    ("Fisk og skalldyr", r"^Ansjos", T("st", 20, source="MVP2015 ansjos hermetisk stk 20 g")),
    ("Fisk og skalldyr", r"fylt", FILLED_FISH),
    ("Fisk og skalldyr", r"^Seibiff", SEIBIFF),
    ("Fisk og skalldyr", r"panert", BREADED_FISH),
    ("Fisk og skalldyr", r"^(Torsk|Sei|Hyse|Lange|Brosme|Lyr|Hvitting|Breiflabb|Steinbit|Uer|Rødspette|Kveite|Pangasius|Alaska pollock|Blålange|Lomre|Sjøtunge|Piggvar|Skate|Gjedde|Åbor|Klippfisk|Tørrfisk)", LEAN_FISH),
    # Korn- og bakevarer
    ("Korn- og bakevarer", r"^(Brødmiks|Bollemiks|Kakemiks|Focacciamiks|Paibunnmiks|Pizzabunnmiks|Rundstykkemiks|Kakebunn)|^Mel, .*miks", MIX),
    ("Korn- og bakevarer", r"^Pumpernikkel", PUMPERNICKEL),
    ("Korn- og bakevarer", r"^Rugbrød, grovt", RYE_BREAD),
    ("Korn- og bakevarer", r"^Brød, ekstra grovt", BREAD_COARSE),
    ("Korn- og bakevarer", r"^(Brød|Loff).*hjemmebakt", BREAD_HOME),
    ("Korn- og bakevarer", r"^(Brød|Loff|Rugbrød|Klibrød|Polarbrød)", BREAD),
    ("Korn- og bakevarer", r"^(Baguett|Ciabatta|Focaccia)", BAGUETTE),
    ("Korn- og bakevarer", r"^Rundstykke.*kjøpt|^Rundstykker, .*Hatting", ROLL_BOUGHT),
    ("Korn- og bakevarer", r"^(Rundstykke|Horn|Bagels|Brioche|Chapatti|Müslibrød)", ROLL),
    ("Korn- og bakevarer", r"^Hamburgerbrød", HAMBURGER_BUN),
    ("Korn- og bakevarer", r"^Pølsebrød", HOTDOG_BUN),
    ("Korn- og bakevarer", r"^Pitabrød", PITA),
    ("Korn- og bakevarer", r"^Pizzabunn", PIZZA_BASE),
    ("Korn- og bakevarer", r"^Potetlompe", LOMPE),
    ("Korn- og bakevarer", r"^Tortilla, maislefse", TORTILLA_MAIS),
    ("Korn- og bakevarer", r"^(Tortilla|Wraps)", TORTILLA),
    ("Korn- og bakevarer", r"^Tacoskjell, tubs", TACO_TRAY),
    ("Korn- og bakevarer", r"^Tacoskjell", TACO_SHELL),
    ("Korn- og bakevarer", r"^Knekkebrød, lyst", CRISP_LIGHT),
    ("Korn- og bakevarer", r"^Knekkebrød, med ekstra fiber", CRISP_FIBRE),
    ("Korn- og bakevarer", r"^Knekkebrød, havre", CRISP_OAT),
    ("Korn- og bakevarer", r"^Knekkebrød, rug, grovt", CRISP_RYE),
    ("Korn- og bakevarer", r"^Knekkebrød, rug, Husman", CRISP_HUSMAN),
    ("Korn- og bakevarer", r"^Knekkebrød, rug, tynt", CRISP_THIN),
    ("Korn- og bakevarer", r"^Knekkebrød", CRISPBREAD),
    ("Korn- og bakevarer", r"^Flatbrød", FLATBREAD),
    ("Korn- og bakevarer", r"^Riskaker", RICE_CAKE),
    ("Korn- og bakevarer", r"^(Kavring|Skonrokk)", KAVRING),
    ("Korn- og bakevarer", r"^Kjeks, fet, Cream cracker", BISCUIT(11, "cream cracker")),
    ("Korn- og bakevarer", r"^Kjeks, grov, Kornmo", BISCUIT(9, "Kornmo")),
    ("Korn- og bakevarer", r"^Kjeks, Kaptein", BISCUIT(7, "Kaptein")),
    ("Korn- og bakevarer", r"^Kjeks, salt", BISCUIT(5, "salte kjeks")),
    ("Korn- og bakevarer", r"^Kjeks, søt, barnekjeks med sjokolade", BISCUIT(10, "barnekjeks med sjokolade 7/13 g (mean)")),
    ("Korn- og bakevarer", r"^Kjeks, søt, barnekjeks", BISCUIT(3, "barnekjeks")),
    ("Korn- og bakevarer", r"^Kjeks, søt, fylt", BISCUIT(13, "kjeks fylt med syltetøy eller frukt")),
    ("Korn- og bakevarer", r"^Kjeks, søt, Gjende", BISCUIT(7, "Gjende")),
    ("Korn- og bakevarer", r"^Kjeks, søt, grov, Digestive", BISCUIT(15, "digestive, havrekjeks")),
    ("Korn- og bakevarer", r"^Kjeks, søt, havre og sjokolade", BISCUIT(13, "kjeks med havre og sjokolade")),
    ("Korn- og bakevarer", r"^Kjeks, søt, havre, Bixit", BISCUIT(16, "Bixit")),
    ("Korn- og bakevarer", r"^Kjeks, søt, havrekjeks, Sibas", BISCUIT(16, "SIBAS, havrekjeks")),
    ("Korn- og bakevarer", r"^Kjeks, søt, kremfyll", BISCUIT(13, "kjeks med kremfyll")),
    ("Korn- og bakevarer", r"^Kjeks, søt, Mariekjeks", BISCUIT(4, "Marie")),
    ("Korn- og bakevarer", r"^Kjeks, søt, sjokoladebiter, cookies, store", T("st", 70, source="MVP2015 cookies store stk 55/85 g (mean)")),
    ("Korn- og bakevarer", r"^Kjeks, søt, (sjokoladebiter, nøtter, cookies, små|glutenfri, Choco)", BISCUIT(11, "cookies små")),
    ("Korn- og bakevarer", r"^Kjeks, søt, vaffel", BISCUIT(5, "vaffelkjeks")),
    ("Korn- og bakevarer", r"^Kjeks", COOKIE),
    ("Korn- og bakevarer", r"^Pepperkaker", BISCUIT(7, "pepperkaker")),
    ("Korn- og bakevarer", r"^Peppernøtter", BISCUIT(5, "peppernøtter")),
    ("Korn- og bakevarer", r"^Serinakaker", BISCUIT(10, "serinakaker")),
    ("Korn- og bakevarer", r"makroner", MACAROON),
    ("Korn- og bakevarer", r"^Marengs$", MERINGUE),
    ("Korn- og bakevarer", r"småkake|^Biscotti|^Brune pinner|^Krumkaker|^Hvite kakemenn", COOKIE),
    ("Korn- og bakevarer", r"^Kransekake", KRANSEKAKE),
    ("Korn- og bakevarer", r"^Napoleonskake", NAPOLEON),
    ("Korn- og bakevarer", r"^Mazarin", MAZARIN),
    ("Korn- og bakevarer", r"^(Bløtkake|Marsipankake|Sukkerbrød, med|Kvæfjordkake|Suksessterte|Pavlova)", LAYER_CAKE),
    ("Korn- og bakevarer", r"^(Formkake|Banankake|Julekake|Krydderkake|Sirupskake|Vørterkake|Hvetekake|Mor Monsen|Kringle|Wienerkringle|Sukkerbrød)", LOAF_CAKE),
    ("Korn- og bakevarer", r"^(Rullekake|Delfiakake)", ROLL_CAKE),
    ("Korn- og bakevarer", r"^Muffins.*kjøpt", MUFFIN_BOUGHT),
    ("Korn- og bakevarer", r"^Muffins", MUFFIN),
    ("Korn- og bakevarer", r"^Cupcakes", CUPCAKE),
    ("Korn- og bakevarer", r"^Kanelbolle.*kjøpt", CINNAMON_BUN_BOUGHT),
    ("Korn- og bakevarer", r"^Kanelbolle", CINNAMON_BUN),
    ("Korn- og bakevarer", r"^Skolebrød", SKOLEBROD),
    ("Korn- og bakevarer", r"^Berlinerbolle", BERLINER),
    ("Korn- og bakevarer", r"^(Bolle|Rosinbolle|Lussekatter|Tebriks).*kjøpt|^Rosinbolle", BUN_BOUGHT),
    ("Korn- og bakevarer", r"^(Bolle|Lussekatter|Tebriks)", BUN),
    ("Korn- og bakevarer", r"^Croissant", CROISSANT),
    ("Korn- og bakevarer", r"^Donuts", DONUT),
    ("Korn- og bakevarer", r"^Smultringer", SMULTRING),
    ("Korn- og bakevarer", r"^Wienerbrød, med syltetøy", DANISH_JAM),
    ("Korn- og bakevarer", r"^Wienerbrød", DANISH),
    ("Korn- og bakevarer", r"^Vafler", WAFFLE),
    ("Korn- og bakevarer", r"^Pannekaker", PANCAKE),
    ("Korn- og bakevarer", r"^Sveler", SVELE),
    ("Korn- og bakevarer", r"^Lefse|^Tykklefse", LEFSE),
    ("Korn- og bakevarer", r"^Terte, uten fyll", TART_SHELL),
    ("Korn- og bakevarer", r"^Vannbakkels, uten", CHOUX_EMPTY),
    ("Korn- og bakevarer", r"^Scones", SCONE),
    ("Korn- og bakevarer", r"^Müslibar", BAR),
    ("Korn- og bakevarer", r"kake|^Eplepai|^Brownies|^Ostekake|^Sitronterte|^Nøttebunn|^Marengsbunn|^Fyrstekake", CAKE),
    ("Korn- og bakevarer", r"^Havre, ristet.*Crüsli", CRUSLI),
    ("Korn- og bakevarer", r"^(Kornblanding|Fruktmüsli|Granola)", MUESLI),
    ("Korn- og bakevarer", r"^Puffet", PUFFED),
    ("Korn- og bakevarer", r"^(Corn flakes|Frokostblanding|Havreputer|Havreringer|Hvetebrikker|Hveteflak|Hvetekli, ristet|Mais- og risflak|Bokhveteflak|Hirseflak)", CEREAL),
    ("Korn- og bakevarer", r"^Havregryn", OATS),
    ("Korn- og bakevarer", r"grøt", PORRIDGE),
    ("Korn- og bakevarer", r"^Havrekli", BRAN_OAT),
    ("Korn- og bakevarer", r"^(Kruskakli|Hvetekli)", BRAN_WHEAT),
    ("Korn- og bakevarer", r"^Hvetekim", GERM),
    ("Korn- og bakevarer", r"^Bokhvetemel", FLOUR(65, 10, 4.5, "bokhvetemel")),
    ("Korn- og bakevarer", r"^Byggmel", FLOUR(60, 9, 4, "byggmel")),
    ("Korn- og bakevarer", r"^Grovbakstmel", FLOUR(65, 10, 4.5, "grovbakstmel")),
    ("Korn- og bakevarer", r"^Havremel", FLOUR(55, 7, 3, "havremel")),
    ("Korn- og bakevarer", r"^Hvetemel, sammalt", FLOUR(60, 9, 3.5, "hvetemel sammalt")),
    ("Korn- og bakevarer", r"^Hvetemel", FLOUR(55, 9, 4, "hvetemel siktet")),
    ("Korn- og bakevarer", r"^Maismel", FLOUR(65, 12, 4.5, "maismel, polenta")),
    ("Korn- og bakevarer", r"^Maisstivelse", FLOUR(60, 9, 3.5, "maisstivelse")),
    ("Korn- og bakevarer", r"^Potetmel", FLOUR(70, 11, 4.5, "potetmel")),
    ("Korn- og bakevarer", r"^Rismel", FLOUR(70, 11, 4.5, "rismel")),
    ("Korn- og bakevarer", r"^Rugmel, sammalt", FLOUR(55, 9, 4, "rugmel sammalt")),
    ("Korn- og bakevarer", r"^Rugmel", FLOUR(50, 9, 4, "rugmel siktet")),
    ("Korn- og bakevarer", r"^Soyamel", FLOUR(45, 8, 4, "soyamel")),
    ("Korn- og bakevarer", r"^Mel, glutenfritt, grovt", FLOUR(45, 8, 4, "glutenfritt mel grovt")),
    ("Korn- og bakevarer", r"^Mel, glutenfritt", FLOUR(40, 7, 3.5, "glutenfritt mel lyst")),
    ("Korn- og bakevarer", r"^Kokosmel", COCONUT),
    ("Korn- og bakevarer", r"mel\b|^Mandelmel|^Kikertmel|^Teffmel|^Quinoamel|^Speltmel", FLOUR_ANALOGY),
    ("Korn- og bakevarer", r"^(Byggryn|Perlebygg|Perlespelt|Hirse|Amaranth|Bokhvete, hele|Hvete, helkorn)(?!.*kokt)", GROATS),
    ("Korn- og bakevarer", r"^(Semulegryn|Sorghum)", SEMOLINA),
    ("Korn- og bakevarer", r"^Byggryn, kokt", RICE_COOKED),
    ("Korn- og bakevarer", r"^Bulgurgryn, kokt", BULGUR_COOKED),
    ("Korn- og bakevarer", r"^Bulgurgryn", BULGUR_DRY),
    ("Korn- og bakevarer", r"^Couscous, kokt", COUSCOUS_COOKED),
    ("Korn- og bakevarer", r"^Couscous", COUSCOUS_DRY),
    ("Korn- og bakevarer", r"^Pasta, fersk med", FILLED_PASTA),
    ("Korn- og bakevarer", r"^Pasta, (grønn|naturell), fersk, rå", FRESH_PASTA),
    ("Korn- og bakevarer", r"^Pasta.*kokt", PASTA_COOKED),
    ("Korn- og bakevarer", r"^Pasta, fullkorn", PASTA_WHOLE_DRY),
    ("Korn- og bakevarer", r"^Pasta", PASTA_DRY),
    ("Korn- og bakevarer", r"^Eggnudler, kokt", EGG_NOODLES_COOKED),
    ("Korn- og bakevarer", r"nudler.*kokt|^Nudler.*kokt", NOODLES_COOKED),
    ("Korn- og bakevarer", r"nudler|^Nudler", NOODLES_DRY),
    ("Korn- og bakevarer", r"^Ris, grøtris", RICE_PORRIDGE_DRY),
    ("Korn- og bakevarer", r"^Ris, hurtigris.*tørr", RICE_QUICK_DRY),
    ("Korn- og bakevarer", r"^Ris.*kokt", RICE_COOKED),
    ("Korn- og bakevarer", r"^Ris", RICE_DRY),
    ("Korn- og bakevarer", r"^Wonton", DOUGH),
    # Nøtter og frø
    ("Nøtter og frø", r"^Quinoa.*kokt", QUINOA_COOKED),
    ("Nøtter og frø", r"^Quinoa", QUINOA_DRY),
    ("Nøtter og frø", r"pålegg|smør", NUT_BUTTER),
    ("Nøtter og frø", r"^Kastanjer", CHESTNUT),
    ("Nøtter og frø", r"frø|kjerner", SEEDS),
    # Poteter
    ("Poteter", r"^Pommes frites", FRIES),
    ("Poteter", r"^Potetmospulver|av pulver", MASH_POWDER),
    ("Poteter", r"^Potetmos", MASH),
    ("Poteter", r"^Potetsalat", POTATO_SALAD),
    ("Poteter", r"^Fløtegratinerte", GRATIN),
    # Grønnsaker
    ("Grønnsaker", r"^Agurker, syltede", PICKLED_CUCUMBER),
    ("Grønnsaker", r"^Agurksalat|^Guacamole|^Tzatziki|^Tomatsalsa|^Ertepuré|puré$|^Kålrotstappe|^Spinat, kremet|^Wakamesalat", DIP),
    ("Grønnsaker", r"^Agurk", CUCUMBER),
    ("Grønnsaker", r"^Cherrytomat", CHERRY_TOMATO),
    ("Grønnsaker", r"^Tomatpuré", TOMATO_PUREE),
    ("Grønnsaker", r"^Tomat, (hakket|hermetisk)", TOMATO_CAN),
    ("Grønnsaker", r"^Tomater, soltørkede, innlagte", SUNDRIED_OIL),
    ("Grønnsaker", r"^Tomater, soltørkede", SUNDRIED),
    ("Grønnsaker", r"^Tomat", TOMATO),
    ("Grønnsaker", r"^Ketchup", KETCHUP),
    ("Grønnsaker", r"^Paprika", PEPPER),
    ("Grønnsaker", r"^Løk, sprøstekt", T("msk", 4, ("dl", 25), source="estimate (fried onion flakes: cf. MVP2015 havregryn ss 6 g, dl 40 g)")),
    ("Grønnsaker", r"^Løk", ONION),
    ("Grønnsaker", r"^Sjalottløk", SHALLOT),
    ("Grønnsaker", r"^Vårløk", SPRING_ONION),
    ("Grønnsaker", r"^(Purre|Purreløk)", LEEK),
    ("Grønnsaker", r"^Gulrot, kokt", CARROT_COOKED),
    ("Grønnsaker", r"^Gulrot", CARROT),
    ("Grønnsaker", r"^Blomkål", CAULIFLOWER),
    ("Grønnsaker", r"^Brokkoli, kokt", BROCCOLI_COOKED),
    ("Grønnsaker", r"^Brokkoli", BROCCOLI),
    ("Grønnsaker", r"^(Hodekål|Rødkål|Spisskål|Kinakål)", CABBAGE),
    ("Grønnsaker", r"^Isbergsalat", ICEBERG),
    ("Grønnsaker", r"salat|^Babyspinat|^Brønnkarse|^Portulakk", LEAF_SALAD),
    ("Grønnsaker", r"^Hvitløk", GARLIC),
    ("Grønnsaker", r"^Ingefærrot", GINGER),
    ("Grønnsaker", r"^Ingefær, syltet", T("port", 5, source="MVP2015 ingefær syltet porsjon (til sushi) 5 g")),
    ("Grønnsaker", r"^(Sjampinjong|Portobellosopp|Shiitakesopp|Østerssopp|Steinsopp)", MUSHROOM),
    ("Grønnsaker", r"^(Kantarell|Traktkantarell)", CHANTERELLE),
    ("Grønnsaker", r"^Avokado", AVOCADO),
    ("Grønnsaker", r"^(Mais|Babymais)", CORN),
    ("Grønnsaker", r"^Oliven", OLIVE),
    ("Grønnsaker", r"^Rødbeter, syltede", PICKLED_BEET),
    ("Grønnsaker", r"^Rødbete", BEETROOT),
    ("Grønnsaker", r"^Kapers", CAPERS),
    ("Grønnsaker", r"^Nori", NORI),
    ("Grønnsaker", r"^Spinat, fryst", SPINACH_FROZEN),
    ("Grønnsaker", r"^Spinat", SPINACH),
    ("Grønnsaker", r"^Asparges", ASPARAGUS),
    ("Grønnsaker", r"^Stangselleri", CELERY),
    ("Grønnsaker", r"^(Bønnespirer|Alfalfaspirer)", BEAN_SPROUTS),
    ("Grønnsaker", r"^Jalapeño", JALAPENO),
    ("Grønnsaker", r"^Søtpotet", SWEET_POTATO),
    ("Grønnsaker", r"^Surkål", T("dl", 100, ("port", 100), source="MVP2015 surkål dl 100 g / port 100 g estimate")),
    ("Grønnsaker", r"^Rosenkål", T("st", 12, ("port", 100), source="MVP2015 rosenkål netto 12 g (kokt 12.5 g) / port 100 g estimate")),
    ("Grønnsaker", r"^Squash", T("skiva", 15, ("st", 285), ("dl", 55), source="MVP2015 squash skive 15 g, netto 285 g, dl 55 g")),
    ("Grønnsaker", r"^Aubergine", T("skiva", 25, ("st", 285), ("dl", 30), source="MVP2015 aubergine skive 25 g, netto 285 g, dl 30 g")),
    ("Grønnsaker", r"^Reddik", T("st", 4, ("dl", 50), source="MVP2015 reddik netto 4 g, dl 50 g")),
    ("Grønnsaker", r"^Fennikel", T("st", 140, ("dl", 45), source="MVP2015 fennikel netto 140 g, dl 45 g")),
    ("Grønnsaker", r"^Artiskokk", T("st", 140, source="MVP2015 artiskokk netto 140 g")),
    ("Grønnsaker", r"^(Kålrot|Nepe|Pastinakk|Persillerot|Sellerirot|Jordskokk|Skorsonnerot)", ROOT),
    # Frukt og bær
    ("Frukt og bær", r"syltetøy|marmelade", JAM),
    ("Frukt og bær", r"^Eplemos|^Kompott|salsa", APPLE_SAUCE),
    ("Frukt og bær", r"^Ananas, hermetisk", CANNED_PINEAPPLE),
    ("Frukt og bær", r"hermetisk", CANNED_FRUIT),
    ("Frukt og bær", r"^Eple, tørket", DRIED_APPLE),
    ("Frukt og bær", r"^Aprikos, tørket", DRIED_APRICOT),
    ("Frukt og bær", r"^Daddel", DATE),
    ("Frukt og bær", r"^Fiken, tørket", FIG),
    ("Frukt og bær", r"^Svisker", PRUNE),
    ("Frukt og bær", r"^Rosiner", RAISINS),
    ("Frukt og bær", r"tørket|bananchips", DRIED_FRUIT),
    ("Frukt og bær", r"^Eple", APPLE),
    ("Frukt og bær", r"^(Pære|Nashi)", PEAR),
    ("Frukt og bær", r"^Banan|^Kokebanan", BANANA),
    ("Frukt og bær", r"^Appelsinskall|^Sitronskall", ZEST),
    ("Frukt og bær", r"^Appelsin", ORANGE),
    ("Frukt og bær", r"^Klementin", CLEMENTINE),
    ("Frukt og bær", r"^Kiwi", KIWI),
    ("Frukt og bær", r"^Plomme", PLUM),
    ("Frukt og bær", r"^Fersken", PEACH),
    ("Frukt og bær", r"^Nektarin", NECTARINE),
    ("Frukt og bær", r"^Aprikos", APRICOT),
    ("Frukt og bær", r"^Mango", MANGO),
    ("Frukt og bær", r"^Ananas", PINEAPPLE),
    ("Frukt og bær", r"^Drue", GRAPES),
    ("Frukt og bær", r"^Jordbær", STRAWBERRY),
    ("Frukt og bær", r"^Sitron", LEMON),
    ("Frukt og bær", r"^Lime", LIME),
    ("Frukt og bær", r"^Grapefrukt|^Pomelo", GRAPEFRUIT),
    ("Frukt og bær", r"^(Galiamelon|Honningmelon|Kantaloupemelon)", MELON),
    ("Frukt og bær", r"^Vannmelon", WATERMELON),
    ("Frukt og bær", r"^Granateple, rå", POMEGRANATE),
    ("Frukt og bær", r"^Sharon", SHARON),
    ("Frukt og bær", r"^Papaya", PAPAYA),
    ("Frukt og bær", r"^Pasjonsfrukt", PASSION),
    ("Frukt og bær", r"^(Litchi|Rambutan)", LYCHEE),
    ("Frukt og bær", r"^(Kirsebær|Moreller)", CHERRY),
    ("Frukt og bær", r"^Physalis", PHYSALIS),
    ("Frukt og bær", r"^Kokosmasse", COCONUT),
    ("Frukt og bær", r"bær|^Rips|^Multer|^Nype|^Granateplekjerner", BERRIES),
    # Belgvekster
    ("Belgvekster", r"i tomatsaus|i chilisaus", BEANS_TOMATO),
    ("Belgvekster", r"hermetisk", LEGUME_CAN),
    ("Belgvekster", r"kokt", LEGUME_COOKED),
    ("Belgvekster", r"^Sukkererter", SUGAR_PEAS),
    ("Belgvekster", r"^(Aspargesbønner|Meterbønner)", GREEN_BEANS),
    ("Belgvekster", r"^(Erter, fryst|Edamame)", PEAS),
    # Urter og krydder
    ("Urter og krydder", r"^Tacokrydder", TACO_SPICE),
    ("Urter og krydder", r"^Chili, (grønn|rød), rå", CHILI),
    ("Urter og krydder", r", rå$", HERB_FRESH),
    ("Urter og krydder", r"^Laurbærblad", T("blad", 0.2, source="estimate (one dried bay leaf)")),
    # Sukker og søte produkter
    ("Sukker og søte produkter", r"^Sukker, hvitt", SUGAR),
    ("Sukker og søte produkter", r"^Sukker, brunt", BROWN_SUGAR),
    ("Sukker og søte produkter", r"^Melis$", ICING_SUGAR),
    ("Sukker og søte produkter", r"^Vaniljesukker", VANILLA_SUGAR),
    ("Sukker og søte produkter", r"sirup", SYRUP),
    ("Sukker og søte produkter", r"^Honning", HONEY),
    ("Sukker og søte produkter", r"^Melisglasur|^Sjokoladeglasur", FROSTING),
    ("Sukker og søte produkter", r"^Smørkrem", BUTTERCREAM),
    ("Sukker og søte produkter", r"pålegg|^Nøttepålegg|^Sjokoladepålegg", SWEET_SPREAD),
    ("Sukker og søte produkter", r"^Vaniljesaus", VANILLA_SAUCE),
    ("Sukker og søte produkter", r"^(Karamellsaus|Sjokoladesaus|Fruktsaus)", DESSERT_SAUCE),
    ("Sukker og søte produkter", r"^(Eggekrem|Vaniljekrem|Kakekrem)", CUSTARD),
    ("Sukker og søte produkter", r"^Iskrem, med kjeks", ICE_CONE),
    ("Sukker og søte produkter", r"^Iskrem, pinneis", ICE_STICK),
    ("Sukker og søte produkter", r"^Saftis", ICE_LOLLY),
    ("Sukker og søte produkter", r"^Sorbet", SORBET),
    ("Sukker og søte produkter", r"^(Iskrem|Is, )", ICE_CREAM),
    ("Sukker og søte produkter", r"pudding|mousse|^Fromasj|^Gelé|^Panna cotta|^Riskrem|^Trollkrem|^Multekrem|^Sitronfromasj|^Rislunsj|^Tilslørte|^Sjokoladefondant", PUDDING),
    ("Sukker og søte produkter", r"suppe|grøt", DESSERT_SOUP),
    ("Sukker og søte produkter", r"pai", PIE),
    ("Sukker og søte produkter", r"^Sjokolade, (hvit|kokesjokolade|melkesjokolade|mørk)|^Sjokolade, melkesjokolade", CHOCOLATE),
    ("Sukker og søte produkter", r"^Sjokolade, (småsjokolader|fylt)|^Melkesjokolade, småsjokolader", SWEETS),
    ("Sukker og søte produkter", r"^Sjokolade", CHOCOLATE_BAR),
    ("Sukker og søte produkter", r"^Marsipanbrød", MARZIPAN_BAR),
    ("Sukker og søte produkter", r"^Marsipan", MARZIPAN),
    ("Sukker og søte produkter", r"^Kokosbolle", SNOWBALL),
    ("Sukker og søte produkter", r"^Karamell, med sjokoladetrekk|^Karamell$", CARAMEL),
    ("Sukker og søte produkter", r"^Lakris", LIQUORICE),
    ("Sukker og søte produkter", r"^Sukkertøy, drops", DROPS),
    ("Sukker og søte produkter", r"^Pastiller", PASTILLE),
    ("Sukker og søte produkter", r"^Tyggegummi", CHEWING_GUM),
    ("Sukker og søte produkter", r"^Geléfrukt|^Fruktstang", JELLY_SWEET),
    ("Sukker og søte produkter", r"^Skumgodt", MARSHMALLOW),
    # Spisefett
    ("Spisefett", r"olje$|olje,|^Frityrolje|^Margarin, .*flytende|^Vita Optimal", OIL),
    ("Spisefett", r"^(Kokosfett|Ghee|Matfett|Matlagingsfett|Kakaosmør|Palmeolje|Margarin, hard)", COOKING_FAT),
    ("Spisefett", r"^(Majones|Aioli|Remulade)", MAYO),
    ("Spisefett", r"salat|^Skagenrøre|^Coleslaw", MAYO_SALAD),
    ("Spisefett", r"^Salatdressing, olje", OIL_DRESSING),
    ("Spisefett", r"dressing|^Sennepssaus", DRESSING),
    # Drikke
    ("Drikke", r"^Sitronsaft", LEMON_JUICE),
    ("Drikke", r"ublandet", CONCENTRATE),
    ("Drikke", r"^Brennevin", SPIRITS),
    ("Drikke", r"^Likør", LIQUEUR),
    ("Drikke", r"^(Hetvin|Sterkvin)", FORTIFIED),
    ("Drikke", r"vin\b|^Dessertvin|^Vin,|^Cider", WINE),
    ("Drikke", r"øl\b|^Pils|^Gulløl|^Lettøl|^Sterkøl|^Mørkt øl|^Vørterøl|^Øl", BEER),
    ("Drikke", r"^Espresso", ESPRESSO),
    ("Drikke", r"^(Cortado|Macchiato)", SMALL_COFFEE),
    ("Drikke", r"^(Café au lait|Caffe latte|Caffe mocca|Cappucino|Americano)", COFFEE_MILK),
    ("Drikke", r"^Kaffe", COFFEE),
    ("Drikke", r"^Te,", TEA),
    ("Drikke", r"^(Frappe|Iskaffe|Slush)", SLUSH),
    ("Drikke", r"^Energidrikk", ENERGY_DRINK),
    ("Drikke", r"shot", SHOT),
    ("Drikke", r"^Smoothie", SMOOTHIE),
    ("Drikke", r"^(Brus|Iste)", SOFT_DRINK),
    ("Drikke", r"^(Vann|Mineralvann)", WATER),
    # Diverse matvarer og retter
    ("Diverse matvarer og retter", r"^(Cheddarsaus|Bernaisesaus, hjemmelaget|Hollandaisesaus|Hvit saus, hjemmelaget|Peppersaus)", SAUCE),
    ("Diverse matvarer og retter", r"^(Bernaisesaus|Brun saus|Hvit saus|Sjysaus|Viltsaus), (av pulver|av blokk|kjøttkakesaus|med løk)", SAUCE),
    ("Diverse matvarer og retter", r"(suppe|Bouillabaisse).*(pulver$|, pulver)", SAUCE_POWDER),
    ("Diverse matvarer og retter", r"suppe|^Bouillabaisse", SOUP),
    ("Diverse matvarer og retter", r"^Pesto|^Ajvar|^Karripasta|^Miso", PESTO),
    ("Diverse matvarer og retter", r"^Soyasaus|^Worcestersaus|^Teriyakisaus|^Ponzusaus", SOY_SAUCE),
    ("Diverse matvarer og retter", r"^(Dipsaus|Chilisaus|Hoisinsaus)", BBQ_SAUCE),
    ("Diverse matvarer og retter", r"^Tacosaus", TACO_SAUCE),
    ("Diverse matvarer og retter", r"^Sennep$", MUSTARD),
    ("Diverse matvarer og retter", r"eddik|^Eddik", VINEGAR),
    ("Diverse matvarer og retter", r"salt\b|^Havsalt|^Mineralsalt|^Urtesalt|^Salt,", SALT),
    ("Diverse matvarer og retter", r"^(Bakepulver|Natron)", BAKING_POWDER),
    ("Diverse matvarer og retter", r"^Gjær, pressgjær", YEAST),
    ("Diverse matvarer og retter", r"^Gjær, tørrgjær|^Næringsgjær", DRY_YEAST),
    ("Diverse matvarer og retter", r"^Gelatin", GELATINE),
    ("Diverse matvarer og retter", r"^Kakaopulver", COCOA),
    ("Diverse matvarer og retter", r"^Sjokoladepulver", COCOA_INSTANT),
    ("Diverse matvarer og retter", r"^Buljongpulver|^Ertestuing, av pulver|^Fiskesuppe, Bergensk, pulver", BOUILLON_POWDER),
    ("Diverse matvarer og retter", r"^Kjøttbuljong", BOUILLON),
    ("Diverse matvarer og retter", r"^Kokosmelk", COCONUT_MILK),
    ("Diverse matvarer og retter", r"^Kaffehvitt, pulver", CREAMER_POWDER),
    ("Diverse matvarer og retter", r"^Kaffehvitt", COFFEE_CREAM),
    ("Diverse matvarer og retter", r"^Kondensert melk", CONDENSED),
    ("Diverse matvarer og retter", r"^Dessert-topping", TOPPING),
    ("Diverse matvarer og retter", r"^Potetchips|^Linsechips", CHIPS),
    ("Diverse matvarer og retter", r"^Popcorn", POPCORN),
    ("Diverse matvarer og retter", r"^Ostepop", CHEESE_DOODLES),
    ("Diverse matvarer og retter", r"^Potetskruer", POTATO_SNACK),
    ("Diverse matvarer og retter", r"^Saltstenger", SALT_STICKS),
    ("Diverse matvarer og retter", r"^Tortillachips", TORTILLA_CHIPS),
    ("Diverse matvarer og retter", r"^Baconcrisp", BACON_CRISP),
    ("Diverse matvarer og retter", r"^Chilinøtter", NUTS),
    ("Diverse matvarer og retter", r"^Pizzasnurrer", PIZZA_ROLL),
    ("Diverse matvarer og retter", r"^Pizzafyllbasis|^Grytebasis", COOKING_BASE),
    ("Diverse matvarer og retter", r"^Pizza", PIZZA),
    ("Diverse matvarer og retter", r"^Taco med", TACO),
    ("Diverse matvarer og retter", r"^(Baguette|Panini|Rundstykke|Croissant|Børek|Calzone|Müslirundstykke|Bruschetta)", SANDWICH),
    ("Diverse matvarer og retter", r"^(Plantebasert burger|Vegetarburger|Bønnekarbonader)", VEG_BURGER),
    ("Diverse matvarer og retter", r"^(Plantebasert deig|Plantebasert middagsdeig|Soyaprotein, teksturert)", VEG_MINCE),
    ("Diverse matvarer og retter", r"^(Plantebasert grillpølse|Plantebasert pølse)", VEG_SAUSAGE),
    ("Diverse matvarer og retter", r"^(Plantebaserte boller|Plantebaserte middagsboller)", VEG_BALL),
    ("Diverse matvarer og retter", r"^Plantebasert schnitzel", VEG_BURGER),
    ("Diverse matvarer og retter", r"^Plantebasert pålegg", VEG_SLICE),
    ("Diverse matvarer og retter", r"^Plantebasert produkt, med samme bruksområde som kremost", SPREAD_CHEESE),
    ("Diverse matvarer og retter", r"^Plantebasert produkt, med samme bruksområde som ost, revet", PIZZA_CHEESE),
    ("Diverse matvarer og retter", r"^Plantebasert produkt, med samme bruksområde som ost", VEG_CHEESE),
    ("Diverse matvarer og retter", r"^Soyapølse, hermetisk", SOY_SAUSAGE_CAN),
    ("Diverse matvarer og retter", r"^(Vegetabilsk postei|Grønnsakspostei|Sesampostei|Sandefjordsmør)|pålegg, Plantego", VEG_SPREAD),
    ("Diverse matvarer og retter", r"^Hummus", HUMMUS),
    ("Diverse matvarer og retter", r"^(Tofu|Tempeh)", TOFU),
    ("Diverse matvarer og retter", r"^(Seitan|Sopprotein)", PROTEIN_PORTION),
    ("Diverse matvarer og retter", r"^Falafel", FALAFEL),
    ("Diverse matvarer og retter", r"^Nøttestek", NUTROAST),
    ("Diverse matvarer og retter", r"^(Matlagingsprodukt, whipping|Matlagingsprodukt)", COOKING_BASE),
    ("Diverse matvarer og retter", r"^Syrnet", SOUR_OAT),
    ("Diverse matvarer og retter", r"^Sushi, maki", SUSHI_VEG),
    ("Diverse matvarer og retter", r"^(Cæsarsalat|Salat)", SALAD),
    ("Diverse matvarer og retter", r"salat, Plantego", SALAD),
    ("Diverse matvarer og retter", r"^Tran, Møllers Dobbel", None),  # a capsule of unknown weight: the group row
    ("Diverse matvarer og retter", r"^Tran", COD_LIVER_OIL),
    ("Diverse matvarer og retter", r"^(Sanasol|Floradix|Multi Vitaminmikstur)", LIQUID_SUPPLEMENT),
    ("Diverse matvarer og retter", r"^(Butterdeig|Filodeig|Wonton)", DOUGH),
    ("Diverse matvarer og retter", r"^Tacokrydder", TACO_SPICE),
    ("Diverse matvarer og retter", r"^Husholdningshvitt", T("tsk", 5, ("msk", 15), source="estimate (a liquid sweetener by the spoon: " + DEF + " x ~1 g/ml)")),
    ("Diverse matvarer og retter", r"^(Grønnsaksrøre)", T("port", 130, source="MVP2015 ratatouille porsjon 130 g")),
    # Spedbarnsmat
    ("Spedbarnsmat", r"^(Morsmelkerstatning|Tilskuddsblanding).*pulver", FORMULA_POWDER),
    ("Spedbarnsmat", r"^(Morsmelkerstatning|Tilskuddsblanding)", FORMULA),
    ("Spedbarnsmat", r"grøt.*pulver", BABY_POWDER),
    ("Spedbarnsmat", r"grøt", BABY_PORRIDGE),
]

TABLET_WEIGHT = re.compile(r"(\d+(?:,\d+)?) g/stk")


def tablet(name):
    """A supplement whose name gives the weight of one tablet: that weight as the unit."""
    m = TABLET_WEIGHT.search(name)
    if not m:
        return None
    grams = float(m.group(1).replace(",", "."))
    return T("tablett", grams, source="the weight of one tablet from the food's name (" + m.group(0) + ")")


# --- Frida: every group gets a row; a few foods get a correction where their group's row is
# clearly wrong for them.
DK_GROUPS = {
    "And og gås": POULTRY,
    "Andet kød og ferske kødprodukter": MEAT_RAW,
    "Andre drikkevarer": SOFT_DRINK,
    "Andre grøntsagsprodukter": VEG,
    "Andre produkter af bælgplanter": TOFU,
    "Andre produkter af vandlevende dyr": FISH,
    "Andre sammensatte fødevarer": DISH,
    "Andre sukkervarer": SUGAR,
    "Animalske fedtstoffer": COOKING_FAT,
    "Blad- og stængelgrøntsager": VEG,
    "Blød løbeost": WHITE_MOULD,
    "Blød surmælksost": COTTAGE,
    "Bløddyr og produkter heraf": MUSSELS,
    "Bouillon, ekstrakter o.l.": BOUILLON,
    "Brød": BREAD,
    "Bærfrugt": BERRIES,
    "Bærjuice og bærsaft": DRINK,
    "Chips og snacks": CHIPS,
    "Chokoladevarer o.l.": CHOCOLATE,
    "Cider": SOFT_DRINK,
    "Desserter": PUDDING,
    "Dressings": DRESSING,
    "Drikkevand": WATER,
    "Eddike": VINEGAR,
    "Fast løbeost": HARD_CHEESE,
    "Fed fisk": FISH,
    "Fedtrige frø": SEEDS,
    "Fiskeindmad og rogn": CAVIAR,
    "Fiskeprodukter": FISH,
    "Flydende æg": EGG,
    "Fløde- og mælkeis": ICE_CREAM,
    "Friske bælgplanter": PEAS,
    "Friske æg": EGG,
    "Frosne bælgplanter": PEAS,
    "Frosne grøntsager": VEG,
    "Frossen frugt og bær": BERRIES,
    "Frugt-grøntsager": VEG,
    "Frugtjuice, frugtsaft og smoothies": DRINK,
    "Fuglevildt": POULTRY,
    "Fåre- og lammekød": MEAT_RAW,
    "Færdigretter": DISH,
    "Grisekød (Svinekød)": MEAT_RAW,
    "Grøntsagsjuice": DRINK,
    "Grøntsagskonserves": VEG,
    "Gær og hævemiddel": BAKING_POWDER,
    "Halvfast løbeost": BLUE_CHEESE,
    "Havpattedyr": MEAT_RAW,
    "Hedvine": FORTIFIED,
    "Honning": HONEY,
    "Høns og kylling": POULTRY,
    "Indmad og andre organer": OFFAL,
    "Kaffe, te og kakao": COFFEE,
    "Kager": CAKE,
    "Kalkun": POULTRY,
    "Kalvekød": MEAT_RAW,
    "Kernefrugt": APPLE,
    "Kiks og småkager": COOKIE,
    "Kogt, røget, saltet eller tørret kød": T("skiva", 12, ("smörgås", 15), ("port", 150), source="by analogy: MVP2015 kokt skinke skive 12 g / smörgås 15 g estimate / port: MVP2015 tilberedt kjøtt porsjon 150 g"),
    "Konserves af bælgplanter": LEGUME_CAN,
    "Konserves og syltet bær og frugt": CANNED_FRUIT,
    "Korn og gryn": GROATS,
    "Krydderier": SPICE,
    "Krydderurter": HERB_FRESH,
    "Likør": LIQUEUR,
    "Mager fisk": LEAN_FISH,
    "Margariner": FAT,
    "Marmelade, gele o.l.": JAM,
    "Mayonnaise, remoulade o.l.": MAYO,
    "Mel og klid": FLOUR_ANALOGY,
    "Mellemfed fisk": FISH,
    "Modermælk og modermælkserstatning": BREAST_MILK,
    "Morgenprodukter": CEREAL,
    "Mælkekonserves og andre mælkeprodukter": MILK_POWDER,
    "Nøddeprodukter": SWEET_SPREAD,
    "Nødder": NUTS,
    "Oksekød": MEAT_RAW,
    "Pastaprodukter": PASTA_DRY,
    "Pizza": PIZZA,
    "Plantebaserede alternativer til kød": VEG_MINCE,
    "Plantebaserede alternativer til mælkeprodukter": MILK,
    "Plantebaseret is": ICE_CREAM,
    "Produkter af fedtrige frø": VEG_SPREAD,
    "Pålægssalater": MAYO_SALAD,
    "Pålægsvarer": T("skiva", 10, ("smörgås", 15), source="MVP2015 kjøttpålegg per skive 2-15 g (salami 7, servelat 9, kokt skinke 12) / smörgås 15 g estimate"),
    "Rod- og knoldgrøntsager": ROOT,
    "Salt": SALT,
    "Sandwich, burger, hotdog, pita o.l.": SANDWICH,
    "Saucer og sovsepulver": BBQ_SAUCE,
    "Sennep, ketchup, pesto o.l.": MUSTARD,
    "Skaldyr og produkter heraf": SHELLFISH,
    "Slik": SWEETS,
    "Smelteost": PULTOST,
    "Smør": FAT,
    "Sorbet og limonadeis": ICE_LOLLY,
    "Spiritus": SPIRITS,
    "Spædbørnsmad": FORMULA,
    "Stenfrugt": PLUM,
    "Stivelsesprodukter": FLOUR(70, 11, 4.5, "potetmel, potetstivelse"),
    "Sukker": SUGAR,
    "Supper og suppeprodukter": SOUP,
    "Svampe": MUSHROOM,
    "Sydfrugt": FRUIT,
    "Syrnede mælkeprodukter": YOGHURT,
    "Tang og tangprodukter": T("msk", 3, ("port", 50), source="estimate (dried seaweed by the spoon, a seaweed salad by the portion)"),
    "Tilberedte bælgfrugter": LEGUME_COOKED,
    "Tørrede bælgplanter": LEGUME_DRY,
    "Tørrede frugt og bær produkter": DRIED_FRUIT,
    "Tørrede æg": MILK_POWDER,
    "Usyrnede mælkeprodukter": MILK,
    "Valleost": BROWN_CHEESE,
    "Vand og mineralvand": SOFT_DRINK,
    "Vegetabilske fedtstoffer": OIL,
    "Vildt": MEAT_RAW,
    "Vine": WINE,
    "Ægprodukter": EGG,
    "Øl og andre maltdrikke": BEER,
}

# Danish foods whose group's row is clearly wrong for them; each says why. An entry may name the
# groups it applies to; the first entry that applies wins.
SPICE_GROUPS = {"Krydderier", "Krydderurter"}
DK_CORRECTIONS = [
    (r"^(Citronsaft|Limesaft)", LEMON_JUICE, "lemon or lime juice is not eaten as a fruit"),
    (r"^Bouillon, .*terning", T("st", 10, ("dl", 100), source="as our Swedish corrections: stock cube st 10 g / dl 100 g"), "a stock cube"),
    (r"^Tomatpure", TOMATO_PUREE, "tomato paste by the spoon, not a 100 g portion"),
    (r"koncentreret|fortyndes", CONCENTRATE, "a concentrate is diluted: the amount for one glass"),
    (r"^Fløde \d", CREAM, "cream is not drunk by the glass"),
    (r"^Creme fraiche", SOUR_CREAM, "crème fraîche is not drunk by the glass"),
    (r"^Flødeost", SPREAD_CHEESE, "a cream cheese is spread, not sliced"),
    (r"^Valle$", MILK, "drunk by the glass"),
    (r"^Knækbrød", CRISPBREAD, "a crispbread is one piece, not a slice of bread"),
    (r"^Rasp", RASP, "breadcrumbs are measured, not sliced"),
    (r"^Pitabrød", PITA, "a pita is one piece"),
    (r"^(Rundstykke|Bolle|Grovbolle|Croissant|Tebirkes)", ROLL_BOUGHT, "a roll is one piece, not a slice"),
    (r"^Soja sauce", SOY_SAUCE, "soy sauce is measured by the spoon"),
    (r"^Gelatine", GELATINE, "gelatine is measured by the leaf or spoon"),
    (r"^Miso", PESTO, "a paste measured by the spoon"),
    (r"^Gærekstrakt", T("tsk", 5, source="estimate (a spread by the teaspoon)"), "a spread by the teaspoon"),
    (r"^Bagegær", YEAST, "fresh yeast comes by the pack"),
    (r"^Gær, tørret", DRY_YEAST, "dry yeast comes by the sachet"),
    (r"^Sojamel", FLOUR(45, 8, 4, "soyamel"), "flour is measured"),
    (r"^Buddingpulver", MIX, "a powder is measured"),
    (r"^Citron iste, .*pulver", COCOA_INSTANT, "a drink powder is measured (by analogy)"),
    (r"^Kakao, instant", COCOA_INSTANT, "a drink powder is measured"),
    (r"^Kakao, pulver", COCOA, "a powder is measured, not a cup"),
    (r"^(Kaffe, instant(, decaffeinated)?, pulver|Te, blade)", T("tsk", 2, source="as our Swedish corrections: instant coffee and tea powder tsk 2 g"), "a powder by the teaspoon"),
    (r"^Spædbørnsmad, .*pulver", FORMULA_POWDER, "a powder is measured"),
    (r"^Ingefær, rod", GINGER, "ginger root by the centimetre"),
    (r"^Peberrod, rå", T("cm", 2.5, ("msk", 6), source="MVP2015 pepperrot cm rot 2.5 g / msk 6 g estimate (grated)"), "horseradish by the centimetre"),
    (r"^Peber, chili, rå", CHILI, "a chili is not a 100 g portion"),
    (r"^Kartoffelmos, pulver", MASH_POWDER, "a powder is measured"),
    (r"^Kartoffel, ", POTATO, "a potato by the portion and piece", {"Rod- og knoldgrøntsager", "Grøntsagskonserves"}),
    (r"^Pommes frites", FRIES, "chips by their own portion, not a dish or 100 g of vegetables"),
    (r"^Løg, ristede", T("msk", 4, ("dl", 25), source="estimate (fried onion flakes: cf. MVP2015 havregryn ss 6 g, dl 40 g)"), "fried onion flakes are sprinkled"),
    (r"^Vandmelon", WATERMELON, "a melon by the slice"),
    (r"melon, rå", MELON, "a melon by the slice"),
    (r"^Avocado", AVOCADO, "the row's piece of 50 g is a plum"),
    (r"^Vindrue, ", GRAPES, "the row's piece of 125 g is an apple"),
    (r"^Oliven, ", OLIVE, "an olive is not a serving of canned fruit"),
    (r"^Æg, høne, blomme, rå", EGG_YOLK, "one yolk, not a whole egg"),
    (r"^Æg, høne, æggehvide, rå", EGG_WHITE, "one white, not a whole egg"),
    (r"^Æg, .*røræg", SCRAMBLED, "scrambled egg is not counted in whole eggs"),
    (r"^Leverpostej|^Leverpølse", LIVER_PASTE, "liver paste is spread, not sliced"),
    (r"^Sirup$", SYRUP, "syrup is not measured like sugar: 140 g per dl"),
    (r"^(Ispind|Pindeis|Vaffelis)", ICE_STICK, "an ice cream on a stick", {"Fløde- og mælkeis", "Plantebaseret is"}),
    (r"^Sorbetis", SORBET, "a sorbet by the scoop, not on a stick"),
    (r"^Pop ?corn", POPCORN, "popcorn weighs 3 g per dl, not 12"),
    (r"^Müslibar", BAR, "a bar is one piece"),
    (r"^Müsli", MUESLI, "muesli weighs 50 g per dl, not 15"),
    (r"^Havregryn", OATS, "oats weigh 40 g per dl, not 80"),
    (r"kogt", RICE_COOKED, "cooked grain by the portion", {"Korn og gryn"}),
    (r"^Pasta, kogt", PASTA_COOKED, "cooked pasta by the cooked portion"),
    (r"^Marcipan$", MARZIPAN, "marzipan is not spread"),
    (r"^Nougat$", CHOCOLATE, "eaten by the piece like chocolate"),
    (r"^Kokosmel", COCONUT, "coconut flour is measured, not spread"),
    (r"levertran|^Fiskeolie|^Flydende olie", OIL, "an oil by the spoon"),
    (r"^Flødeboller", SNOWBALL, "a chocolate-coated marshmallow is no 5 g sweet"),
    (r"^Kødboller", MEATBALL, "meatballs by the piece, not a bowl of soup or a dish"),
    (r"^(Wienerpølse|Pølse, (bratwurst|krakowpølse|med))", WIENER, "a sausage by the piece"),
    (r"^Kirsebær, rå", CHERRY, "a cherry is not a plum"),
    (r"^Passionsfrugt", PASSION, "a small fruit, not a 125 g piece"),
    (r"^Litchi", LYCHEE, "a small fruit, not a 125 g piece"),
    (r"^Pizza topping", PIZZA_CHEESE, "grated cheese is measured"),
]


def row(key, t, note, name, group, reason=None):
    unit, grams, alternatives, source = t
    fields = [key, unit, fmt(grams)]
    for u, g in alternatives:
        fields += [u, fmt(g)]
    fields += [""] * (11 - len(fields))
    fields.append(reason + " / " + source if reason else source)
    if note is not None:
        fields += [name, group]
    return fields


def fmt(v):
    return ("%g" % v)


def read(path):
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    return rows[0], rows[1:]


def write(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="") as f:
        for r in [header] + rows:
            assert not any(";" in c for c in r), r
            f.write(";".join(r) + "\n")


PORTION_HEADER = ["Enhet", "Portionsstorlek", "enhet1", "port1", "enhet2", "port2", "enhet3", "port3", "enhet4", "port4"]


def main():
    _, no = read(SOURCES / "matvaretabellen-2024" / "matvaretabellen_2024_register72.csv")
    _, dk = read(SOURCES / "frida-5.4" / "frida_5.4_register72.csv")

    groups = sorted({r[2] for r in no})
    missing = [g for g in groups if g not in NO_GROUPS]
    assert not missing, missing
    write(HERE / "portion_defaults_no.csv", ["Matvaregruppe"] + PORTION_HEADER + ["source"],
          [row(g, NO_GROUPS[g], None, None, None) for g in groups])

    compiled = [(g, re.compile(p, re.IGNORECASE), t) for g, p, t in NO_RULES]
    overrides = []
    left = {}
    for code, name, group, *_ in no:
        t = tablet(name) if group == "Diverse matvarer og retter" else None
        if t is None:
            for g, p, rule in compiled:
                if (g is None or g == group) and p.search(name):
                    t = rule
                    break
        if t is None:
            left.setdefault(group, []).append(name)
            continue
        overrides.append(row(code, t, True, name, group))
    write(HERE / "portion_overrides_no.csv", ["Matvare ID"] + PORTION_HEADER + ["source", "Matvare", "Matvaregruppe"],
          overrides)

    dk_groups = sorted({r[2] for r in dk})
    missing = [g for g in dk_groups if g not in DK_GROUPS]
    assert not missing, missing
    write(HERE / "portion_defaults_dk.csv", ["FødevareGruppe"] + PORTION_HEADER + ["source"],
          [row(g, DK_GROUPS[g], None, None, None) for g in dk_groups])
    compiled = [(re.compile(e[0], re.IGNORECASE), e[1], e[2], e[3] if len(e) > 3 else None) for e in DK_CORRECTIONS]
    corrections = []
    for code, name, group, *_ in dk:
        for p, t, why, only in compiled:
            if (only is None or group in only) and p.search(name):
                if t is not DK_GROUPS[group]:
                    corrections.append(row(code, t, True, name, group, reason=why))
                break
    write(HERE / "portion_corrections_dk.csv", ["FoodID"] + PORTION_HEADER + ["reason", "FødevareNavn", "FødevareGruppe"],
          corrections)

    print(f"Matvaretabellen: {len(no)} foods, {len(overrides)} with a row of their own, "
          f"{sum(map(len, left.values()))} with their group's row")
    print(f"Frida: {len(dk)} foods, {len(corrections)} corrected")
    if "-v" in sys.argv:
        for g, names in sorted(left.items()):
            print(f"  {g}: " + " | ".join(names))


if __name__ == "__main__":
    main()
