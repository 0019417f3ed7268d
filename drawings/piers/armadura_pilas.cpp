// The pier reinforcement program's run.

#include "drawings/piers/armadura_pilas.hpp"

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/piers/alzados_armadura_pilas.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/armadura_pilotes_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/comprobacion_datos_pilas.hpp"
#include "drawings/piers/cuadro_despiece_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/dibujo_3d_pilas.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/planta_armadura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/seccion_planta_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The record files after the memo's first line.
void crea_archivos_intermedios_armpil(int n) {
  borra_memo_menu();
  escribe_mensaje_menu("Leyendo ficheros de entrada");
  crea_registros_armadura_pilas(n);
}

// A reinforcement view in plan or elevation: its menu code, its memo line (titulo + the pier),
// the word of its remarks ("VISTA-", "FINAL_VISTA-" + nombre), how it is built, its footing or
// pile-cap bars, its shaft and pile bars (elevations only) and the prefix of its element file.
struct VistaArmpil {
  int codigo;
  const char* titulo;
  const char* nombre;
  void (*arma)(int, Reg_PilaDibujo&);
  void (*cimiento)(TArchivoTexto&, int, const Reg_PilaDibujo&, TArchivoTexto&, Reg_AtribDXF&);
  void (*fuste)(TArchivoTexto&, int, const Reg_PilaDibujo&, TArchivoTexto&, int, Reg_AtribDXF&);
  const char* prefijo;
};
const VistaArmpil kVistasArmpil[] = {
    {kCodigoArmaduraPilasPlanta, "Dibujando armadura planta pila ", "PLANTA", Armar_Planta,
     Armadura_Planta, nullptr, "Plant"},
    {kCodigoArmaduraPilasFrontal, "Dibujando armadura Frontal pila ", "FRONTAL", Armar_Frontal,
     Armadura_Frontal, dibuja_armadura_fuste_frontal, "Front"},
    {kCodigoArmaduraPilasLateral, "Dibujando armadura lateral pila ", "LATERAL", Armar_Lateral,
     Armadura_Lateral, dibuja_armadura_fuste_lateral, "Later"},
};

// The views of support s (drawing i) into the open script and bar data file, as the option
// code asks; the pier's model is built first and each view rebuilds it in its own coordinates.
void dibuja_vistas_armpil(TArchivoTexto& cdl, TArchivoTexto& des, int opcion, int i, int s,
                          Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib) {
  const std::string pila = std::to_string(s - 1);
  Armar_Pila_3d(s, tabla);
  for (const VistaArmpil& v : kVistasArmpil) {
    if (!pide_vista_pilas(opcion, v.codigo)) continue;
    borra_memo_menu();
    escribe_mensaje_menu(std::string(v.titulo) + pila);
    escribe_rem_cdl(cdl, std::string("VISTA-") + v.nombre);
    v.arma(s, tabla);
    Dib_pila_3d(cdl, s, tabla, atrib);
    // In plan the footing's bottom ring also starts the run's bar-mark register and
    // "Ultdespi.txt".
    v.cimiento(cdl, s, tabla, des, atrib);
    if (v.fuste != nullptr) v.fuste(cdl, s, tabla, des, i, atrib);
    escribe_rem_cdl(cdl, std::string("FINAL_VISTA-") + v.nombre);
    Crear_File_pila(s, tabla, v.prefijo);
  }
  if (pide_vista_pilas(opcion, kCodigoArmaduraPilasPlantaPilotes) && tabla.num_pilotes != 0) {
    borra_memo_menu();
    escribe_mensaje_menu("Dibujando armadura planta pila " + pila);
    escribe_rem_cdl(cdl, "VISTA-PLANTA-PILOTES-T");
    Armar_Planta(s, tabla);
    // Only the pile cap and the piles are drawn.
    tabla.num_fustes = 0;
    tabla.num_apoyos = 0;
    // Bottom transverse bars of the pile cap with its bands over the piles, then its bottom
    // longitudinal bars with the piles' bars, then the piles' sections; the layer is left as
    // the last step set it.
    atrib.Entero3 = 7;
    Dib_pila_3d(cdl, s, tabla, atrib);
    Armadura_Planta(cdl, s, tabla, des, atrib);
    dibuja_armadura_encepado_planta_pilas(cdl, s, tabla, des, atrib);
    atrib.Entero3 = 8;
    Dib_pila_3d(cdl, s, tabla, atrib);
    Armadura_Planta(cdl, s, tabla, des, atrib);
    dibuja_armadura_pilotes_planta_pilas(cdl, s, tabla, atrib);
    atrib.Entero3 = 6;
    dibuja_seccion_pilote_pilas(cdl, s, tabla, des, i, atrib);
    escribe_rem_cdl(cdl, "FINAL_VISTA-PLANTA-PILOTES-T");
  }
  if (pide_vista_pilas(opcion, kCodigoArmaduraPilasSeccion)) {
    borra_memo_menu();
    escribe_mensaje_menu("Dibujando armadura secci¢n planta " + pila);
    escribe_rem_cdl(cdl, "SECC-PLANTA");
    Armar_Planta(s, tabla);
    dibuja_seccion_planta_cercos(cdl, s, tabla, des, i, atrib);
    escribe_rem_cdl(cdl, "FINAL_SECC-PLANTA");
  }
}

// The pier's schedule step: the bar data of its views sorted into the group files, then the
// schedule and, 0.8 below it, the quantities table (which also writes the ".Med" file).
void dibuja_despiece_armpil(TArchivoTexto& cdl, int i, int s, Reg_AtribDXF& atrib) {
  genera_despieces_pilas(s);
  double x = 0.0;
  double y = 0.0;
  dibuja_cuadro_despiece_pila(cdl, atrib, x, i, s, "DESPIECE", y);
  x = 0.0;
  y -= 0.8;
  dibuja_cuadro_despiece_pila(cdl, atrib, x, i, s, "MEDICIONES", y);
  escribe_rem_cdl(cdl, "FINAL_PILA-" + std::to_string(s - 1));
}

// Drawing i of the list into BaseObra + "A" + p + ".cdl" and the bar data file. A pier whose data
// cannot make a drawing is refused before any file is written; one refused on the way, for going
// past the model's or a list's tables, gets its former script and quantities back. Both add their
// memo line to the result.
void dibuja_pila_armpil(int opcion, int i, Reg_AtribDXF& atrib, ResultadoPilas& resultado) {
  borra_memo_menu();
  escribe_mensaje_menu("Dibujando plano: " + std::to_string(i));
  const int s = lee_pila_dibujo(i);
  if (const std::string defecto = defecto_datos_armadura_pila(s, i); !defecto.empty()) {
    resultado.anota_rechazada(s, texto_rechazo_pilas(s, defecto));
    return;
  }
  const std::string base = BaseObra + "A" + std::to_string(s - 1);
  const SalidasAnterioresPilas anteriores({base + ".cdl", base + ".Med"});
  TArchivoTexto cdl;
  abre_archivo_cdl_pilas(base, cdl);
  escribe_rem_cdl(cdl, "PILA-" + std::to_string(s));
  TArchivoTexto des;
  crea_archivo_des_pilas(des);
  Reg_PilaDibujo tabla;
  // A model or a bar list past its tables ends this pier's drawing; its files are closed as
  // they stand and the next pier goes on.
  std::string rechazo;
  try {
    dibuja_vistas_armpil(cdl, des, opcion, i, s, tabla, atrib);
    des.cierra();
    if (pide_vista_pilas(opcion, kCodigoArmaduraPilasDespiece))
      dibuja_despiece_armpil(cdl, i, s, atrib);
  } catch (const ErrorRango& e) {
    rechazo = e.what();
  }
  if (des.abierto()) des.cierra();
  Lib_pila_3d(s, tabla);
  cierra_archivo_cdl_pilas(cdl);
  if (!rechazo.empty()) {
    anteriores.restaura();
    resultado.anota_rechazada(s, texto_rechazo_pilas(s, rechazo));
  } else {
    resultado.anota_dibujada(s);
  }
}

}  // namespace

void crea_registros_armadura_pilas(int n) {
  Creaf_f_sf(n);
  Creaf_f_Gsf();
  Creaf_f_Z_pilas();
  Creaf_f_Z_Cim();
  Creaf_f_Neop();
  Creaf_Geom_Sec();
  Creaf_f_sz(n);
  Creaf_f_Gsz();
  Creaf_f_PilotCim();
  Creaf_f_Terreno();
  Creaf_f_Dib_pil();
  Creaf_f_ArmCim();
  int dibujos = 0;
  crea_tramos_armadura_transversal_pilas(dibujos);
}

void crea_cdl_armadura_pilas(int codigo) {
  // The run resolves its folders once and writes its tracking log once.
  const EjecucionPlanos ejecucion;
  ProgramaPilasActivo programa(ProgramaPilas::Armadura);
  entra_carpeta_obra_pilas();
  // The menu names the bar-numbering register for a full run; a single view started first in
  // a session gets a name too, or the plan view could not create it.
  if (ArchivoAuxiliarDespiece.empty()) nuevo_archivo_auxiliar_despiece();
  const int n = lee_numero_apoyos_pilas();
  Reg_AtribDXF atrib;
  inicializa_atributos_pilas(atrib);
  crea_archivos_intermedios_armpil(n);
  const int m = lee_numero_pilas_dibujo();
  // Each pier's end releases its solids; what a pier left when an error ended the run is
  // released here.
  const LiberaSolidosPila libera;
  // The piers refused are told once, at the end, after the memo's last clearing.
  ResultadoPilas resultado;
  for (int i = 1; i <= m; ++i) dibuja_pila_armpil(codigo, i, atrib, resultado);
  borra_temporales_pilas();
  borra_memo_menu();
  borra_memo_menu();
  termina_ejecucion_pilas(resultado, "Se ha concluido con la creación de ficheros",
                          "ficheros de armadura de pilas");
}

void instala_programa_armadura_pilas() {
  ConductoresPlanos.crea_cdl_armadura_pilas = [](int codigo) { crea_cdl_armadura_pilas(codigo); };
}
