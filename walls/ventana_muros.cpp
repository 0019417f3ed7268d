// The walls program window and the run of its four options.

#include "walls/ventana_muros.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/archivos_calculo.hpp"
#include "common/avisos.hpp"
#include "common/cpa_generales.hpp"
#include "common/cpa_terreno.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/mensajes_progreso.hpp"
#include "walls/armados_muros.hpp"
#include "walls/datos_muros.hpp"
#include "walls/diseno_muros.hpp"
#include "walls/dxf_muros.hpp"
#include "walls/ejes_muros.hpp"
#include "walls/encaje_muros.hpp"
#include "walls/listados_ejes_muros.hpp"
#include "walls/listados_muros.hpp"
#include "walls/mediciones_muros.hpp"
#include "walls/quarn_muros.hpp"
#include "walls/tramos_muros.hpp"

namespace walls {

// Runs the walls program from its window. Opening a data file fills the shared job paths, and the
// button then runs the chosen option on that file. Each run first reads the job's title, axes and
// earth slope, then goes through the walls one by one: the readers refill the shared Muro and
// ObraMuros, and the placement, drawing or design calls take their data from there, so reading has
// to come first. Files are noted before a run and before each calculated wall. A failed request
// therefore drops what it wrote, while a stopped wall loses only its own files and the next one
// goes on.
TQVpMurosForm1* QVpMurosForm1 = nullptr;
TQVpMurosForm2* QVpMurosForm2 = nullptr;

TQVpMurosForm1::TQVpMurosForm1() {
  Name = "QVpMurosForm1";
  Caption = "Programa MUROS.";
  SetBounds(0, 0, 656, 560);  // the controls fill a client area of 640 x 520

  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 8, 8, 200, 120);
  RadioGroup1->Caption = "Opciones";
  // An item's position is the ItemIndex that Button1Click switches on, and the first three
  // positions also index kOpciones there. Reordering the items means changing both.
  for (const char* item : {"Encaje muros", "Genera DXF", "Cálculo muros", "Ver opciones"})
    RadioGroup1->Items.Add(item);

  Button1 = crea<ui::Button>("Button1", nullptr, 8, 140, 200, 30);
  Button1->Caption = "Ejecutar";
  Button1->OnClick = [this] { Button1Click(); };

  Label2 = crea<ui::Label>("Label2", nullptr, 224, 8, 400, 16);
  Label3 = crea<ui::Label>("Label3", nullptr, 224, 28, 400, 16);
  Label5 = crea<ui::Label>("Label5", nullptr, 224, 48, 400, 16);
  memo1 = crea<ui::Memo>("memo1", nullptr, 224, 72, 400, 98);

  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 8, 180, 616, 250);
  RichEdit1->ReadOnly = true;
  RichEdit1->ScrollBars = ui::Memo::Barras::ssBoth;

  StatusBar2 = crea<ui::StatusBar>("StatusBar2", nullptr, 0, 438, 632, 20);
  StatusBar2->Panels.resize(1);
  StatusBar2->Panels[0].Width = 632;
  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 458, 632, 20);
  // FormActivate writes to Panels[0] and Panels[1] by index, so both must exist before the window
  // is activated.
  StatusBar1->Panels.resize(2);
  StatusBar1->Panels[0].Width = 316;
  StatusBar1->Panels[1].Width = 316;

  OnActivate = [this] { FormActivate(); };
}

// Runs when the window is activated and also straight from abre_archivo_datos_muros, so the bar
// follows a change of data file while the window stays active.
void TQVpMurosForm1::FormActivate() {
  StatusBar1->Panels[0].Text = "Directorio Datos: " + ruta_pantalla(CarpetaListado);
  StatusBar1->Panels[1].Text = "Archivo CPA: " + ruta_pantalla(ArchivoCpa);
  StatusBar1->Repaint();
}

// Makes `archivo` the current job and returns whether it could be opened. On failure the message
// is shown and the six job strings stay empty, which is the state Button1Click tests for before it
// runs anything.
bool abre_archivo_datos_muros(const std::string& archivo) {
  // Cleared before the file is tried, so a failed opening cannot leave the previous job's paths in
  // use. `archivo` is read again afterwards and so must not refer to one of these strings.
  for (std::string* nombre :
       {&ArchivoDatos, &ArchivoCpa, &CarpetaProyecto, &CarpetaListado, &BaseObra, &NombreObra})
    nombre->clear();
  const int codigo = codigo_lectura_archivo(archivo);
  if (codigo == 0) {
    // Made absolute before fija_carpeta_actual changes the current folder; a relative name
    // resolved after that would point somewhere else.
    const std::filesystem::path absoluta = std::filesystem::absolute(archivo);
    ArchivoDatos = ruta_sistema(absoluta);
    ArchivoCpa = ArchivoDatos;
    std::string nombre;
    separa_ruta_archivo(ArchivoDatos, nombre, CarpetaProyecto);
    CarpetaListado = CarpetaProyecto;
    fija_carpeta_actual(CarpetaProyecto);
    // Only the last extension is removed: for puente.v2.cpa the base name, and so NombreObra, is
    // puente.v2. Result file names are built on this base.
    const std::filesystem::path base = std::filesystem::path(absoluta).replace_extension();
    BaseObra = ruta_sistema(base);
    NombreObra = base.filename().string();
  }
  // Refreshed on failure too, so the bar shows the cleared paths; the window may not have been
  // created yet.
  if (QVpMurosForm1 != nullptr) QVpMurosForm1->FormActivate();
  if (codigo == 0) return true;
  muestra_error_ok(mensaje_apertura_archivo(codigo, archivo));
  return false;
}

// Common start of every request, including the options window and no option chosen. The
// description it returns is the one passed on to the listing headers.
std::string TQVpMurosForm1::inicio_comun() {
  TituloObra = ArchivoDatos;
  std::string descripcion;
  lee_titulo_obra(descripcion);

  lee_ejes_obra_muros();
  lee_talud_tierras_muro();
  return descripcion;
}

namespace {

namespace fs = std::filesystem;

// The job's result files in its folder (names that start with the job's name, and the Quarn work
// files "OBRAASCI."), noted as they are: a run abandoned after it removes the files it has created
// or rewritten since, and leaves the others.
ArchivosCalculo resultados_obra() {
  std::vector<fs::path> carpetas;
  std::string prefijo;
  // Without an open job there is no folder to look in, and the empty prefix is turned off in the
  // filter below.
  if (!BaseObra.empty()) {
    const fs::path base = ruta_host(BaseObra);
    carpetas.push_back(base.parent_path());
    prefijo = mayusculas(base.filename().string());
  }
  // The prefix is captured by value because the filter is handed to the returned object and
  // outlives this function. Both names are compared in capitals, so obra1M.TRM belongs to a job
  // called OBRA.
  return ArchivosCalculo(carpetas, [prefijo](const fs::path& archivo) {
    const std::string nombre = mayusculas(archivo.filename().string());
    return (!prefijo.empty() && empieza_por(nombre, prefijo)) || empieza_por(nombre, "OBRAASCI.");
  });
}

// Why a request ended, for the status line: the message of the exception, with the file an I/O
// error names in the host's form.
std::string motivo(const ErrorPeticion& e) {
  // The cast gives null for a request error that is not an I/O error, and then the exception's own
  // text is used.
  if (const auto* es = dynamic_cast<const ErrorES*>(&e))
    return "error de E/S " + std::to_string(es->codigo()) + " en el fichero " +
           ruta_pantalla(es->archivo());
  return e.what();
}

}  // namespace

void TQVpMurosForm1::Button1Click() {
  if (ArchivoDatos.empty()) {
    // Without a data file nothing can be read; the message must not name an empty file.
    const std::string texto = "No hay archivo de datos: abra el programa con golt muros <archivo>.";
    escribe_mensaje_estado(texto, *StatusBar2);
    muestra_mensaje(texto);
    return;
  }
  static constexpr const char* kOpciones[] = {"Encaje de muros", "Generación de DXF",
                                               "Cálculo de muros"};
  const int opcion = RadioGroup1->ItemIndex;
  // True for the three options that produce files. It also guards kOpciones[opcion], which has
  // only these three entries, against option 3 and against no selection.
  const bool escribe = opcion >= 0 && opcion <= 2;
  // Taken before the common start, so that everything written from here on counts as part of this
  // run.
  const ArchivosCalculo antes = resultados_obra();
  try {
    const std::string descripcion = inicio_comun();
    switch (opcion) {
      case 0:
        encaje_muros(descripcion);
        break;
      case 1:
        genera_dxf(descripcion);
        break;
      case 2:
        calculo_muros(descripcion);
        break;
      case 3:
        if (QVpMurosForm2 != nullptr) QVpMurosForm2->Show();
        break;
      default:
        break;  // no option chosen: the common start only
    }
  } catch (const ErrorPeticion& e) {
    // The options window and an empty selection have no results to discard and no name to report;
    // their exception just passes through.
    if (escribe) {
      antes.descarta();
      escribe_mensaje_estado(std::string(kOpciones[opcion]) + " detenido (" + motivo(e) +
                                 "): no queda ningún archivo de esta ejecución.",
                             *StatusBar2);
    }
    // Rethrown so that the caller still learns of the failure; here only the files and the status
    // line are dealt with.
    throw;
  }
  if (!escribe) return;
  std::string texto = std::string(kOpciones[opcion]) + " terminado: " +
                      entero_a_texto(ObraMuros.numero_muros) + " muros";
  // The list is refilled only by the calculation, so after another option it would still hold an
  // earlier run's walls. The wall count includes the stopped ones: with 5 walls of which 2 and 4
  // stopped, the text reads "5 muros (detenidos: 2 4)".
  if (opcion == 2 && !MurosDetenidos.empty()) {
    texto += " (detenidos:";
    for (int n : MurosDetenidos) texto += " " + entero_a_texto(n);
    texto += ")";
  }
  escribe_mensaje_estado(texto + "; archivos en " + ruta_pantalla(CarpetaProyecto), *StatusBar2);
}

namespace {

// The returned function keeps a reference to the control, so it must not be used after the window
// is gone. The same holds for linea_estado.
AvisoTexto linea_registro(ui::RichEdit& r) {
  return [&r](const std::string& t) { anade_linea_richedit(t, r); };
}

AvisoTexto linea_estado(ui::StatusBar& b) {
  return [&b](const std::string& t) { escribe_mensaje_estado(t, b); };
}

}  // namespace

void TQVpMurosForm1::encaje_muros(const std::string& descripcion) {
  lee_numero_muros();
  lee_resguardos_muro();
  lee_altura_minima_muro();
  lee_bermas();
  genera_listado_puntos_singulares_alzado(BaseObra, descripcion, linea_estado(*StatusBar2));
  genera_listado_puntos_singulares_planta(BaseObra, descripcion, linea_registro(*RichEdit1));
  ui::RichEdit& log = *RichEdit1;
  // Gives the placement two actions on the same log: add a line and clear it.
  const RegistroProgreso registro{linea_registro(log), [&log] { log.borra(); }};
  for (int n = 1; n <= ObraMuros.numero_muros; ++n) {
    lee_prof_cuneta(n);
    lee_tipo_muro(n);
    lee_identificacion_ejes(n);
    encaja_muro(n, Muro, ObraMuros, EjesSuperiores, EjesInferiores, registro, descripcion);
    // For a stepped foundation the calculation takes its levels from M.EM1 instead of M.LM1, so
    // the file is made here, once the wall has been placed.
    if (Muro.escalonado == 1) {
      const EjesMuro ejes = resuelve_ejes_muro(Muro, EjesSuperiores, EjesInferiores);
      genera_archivo_em1(n, Muro.altura_escalon, *ejes.planta_sup, *ejes.planta_inf, descripcion);
    }
  }
}

void TQVpMurosForm1::genera_dxf(const std::string& descripcion) {
  lee_numero_muros();
  for (int n = 1; n <= ObraMuros.numero_muros; ++n) {
    lee_tipo_muro(n);
    lee_identificacion_ejes(n);
    genera_dxf_muro(n, Muro.sup == 1, linea_registro(*RichEdit1), linea_estado(*StatusBar2),
                    Muro.escalonado == 1, descripcion);
  }
}

namespace {

// What option 2 reads once for every wall.
struct DatosCalculo {
  int num_armados = 0;
  TablaArmados armados;
  UnidadesMedicion unidades;
  // In escribe_mediciones_muro the first is added on each side of the footing and the second
  // multiplies the depth. With 0.5 and 1.0, a footing 2.6 wide and 1.6 deep gives a mean
  // excavation width of 2.6 + 2 x 0.5 + 1.0 x 1.6 = 5.2.
  double sobreancho = 0.0, talud_excavacion = 0.0;
};

// The stretch's label in every listing line: the wall, "-" and the stretch in two columns.
std::string nombre_tramo(int n, int t) {
  // Stretch 3 of wall 1 gives "1- 3" and stretch 12 gives "1-12". The size test also keeps the
  // unsigned subtraction from wrapping.
  std::string k = entero_a_texto(t);
  if (k.size() < 2) k.insert(0, 2 - k.size(), ' ');
  return entero_a_texto(n) + "-" + k;
}

// One line of M.TRM: the label (10 characters) is skipped, then start and end chainage, type
// height, slope width and terrain type.
void lee_linea_trm(TArchivoTexto& f, double& hmax, double& distmax, int& tipo_terreno) {
  // Skipped by characters and not by fields, because the label of a one-digit stretch contains a
  // blank ("1- 1") and would split in two.
  for (int i = 0; i < 10 && !f.fin_linea(); ++i) f.lee_caracter();
  // Both chainages are read only to move past them; calcula_muro takes them from the stretch
  // table.
  f.lee_real();
  f.lee_real();
  hmax = f.lee_real();
  distmax = f.lee_real();
  tipo_terreno = f.lee_entero();
  f.salta_linea();
}

// The thirteen quantity files of wall n as measurement items, in their two chapters, and the
// wall's Quarn work file.
void escribe_quarn_muro(int n, const std::string& descripcion, const UnidadesMedicion& unidades) {
  auto grupos = std::make_unique<TablaGruposPartidas>();
  CuentasGruposPartidas cuentas{0};
  NombresGruposPartidas nombres;
  nombres[1] = "ALZADO";
  nombres[2] = "CIMENTACION";
  // The counter is raised before use because the items are numbered from 1: seven for the stem
  // here, then six for the foundation.
  for (const partida_medicion_muro& p : partidas_alzado_muro)
    define_archivo_medicion((*grupos)[1][++cuentas[1]], nombre_archivo_muro(n, p.sufijo), p.unidad,
                            p.palabra);
  for (const partida_medicion_muro& p : partidas_cimentacion_muro)
    define_archivo_medicion((*grupos)[2][++cuentas[2]], nombre_archivo_muro(n, p.sufijo), p.unidad,
                            p.palabra);
  escribe_obra_quarn(BaseObra, descripcion, kTituloObraQuarn, unidades, entero_a_texto(n) + "-",
                     *grupos, cuentas, nombres, 2, n);
}

// Wall n of option 2; true when it has been designed in full. A wall refused by its division into
// stretches returns false (its message shown); a design that cannot go on throws MuroDetenido.
bool calcula_muro(int n, const std::string& descripcion, const DatosCalculo& c) {
  // These readers load wall n into the shared data. The axes, the terrain list and the wall type
  // must be in place before the axes are resolved and the wall is divided.
  lee_identificacion_ejes(n);
  lee_definicion_terrenos(n);
  lee_sc_coronacion_muro(n);
  lee_tipo_muro(n);
  const EjesMuro ejes = resuelve_ejes_muro(Muro, EjesSuperiores, EjesInferiores);
  const eje_planta& sup = *ejes.planta_sup;
  const eje_planta& inf = *ejes.planta_inf;
  // Written before the division, so these two files already exist if the wall is refused below;
  // calculo_muros removes them.
  escribe_cabecera_geo(n, sup, inf, descripcion);
  escribe_cabecera_diz(n, sup, inf, descripcion);

  int num_tramos = 0;
  auto tramos = std::make_unique<TablaTramosMuro>();
  // Besides the stretches and M.TRM, success sets Muro.pk_final, which closes the last stretch
  // further down.
  if (!prepara_tramos_muro(n, Muro, ObraMuros.berma1, ObraMuros.incremento_altura, sup, inf,
                           descripcion, num_tramos, *tramos))
    return false;

  TArchivoTexto trm;
  // The listing just written is read back. Past its "." line it holds one line per stretch, in the
  // order of `tramos`.
  abre_lectura_zir(trm, nombre_archivo_muro(n, "M.TRM"));
  while (!trm.fin_archivo() && trm.lee_linea() != ".") {
  }

  TArchivoTexto ser;
  escribe_cabecera_ser(ser, n, sup, inf, descripcion);
  escribe_cabecera_dim(n, sup, inf, descripcion);
  escribe_cabecera_dre(n, sup, inf, descripcion);
  escribe_cabecera_pra(n, sup, inf, descripcion);
  escribe_cabecera_dme(n, sup, inf, descripcion);
  crea_archivos_aeh(n);
  TotalesMedicionMuro totales{};
  crea_archivos_medicion_muro(n, sup, inf, descripcion, c.unidades, totales);

  const bool escalonado = Muro.escalonado == 1;
  auto medidas = std::make_unique<TablaMedidasTramos>();
  for (int t = 1; t <= num_tramos; ++t) {
    double hmax = 0.0, distmax = 0.0;
    int tipo_terreno = 0;
    // Must be called exactly once per stretch, or the heights read would no longer match the table
    // entry `t`.
    lee_linea_trm(trm, hmax, distmax, tipo_terreno);
    const std::string tramo = nombre_tramo(n, t);

    lee_geometria_muros_m(tipo_terreno);
    const DisenoMuroTipo d =
        disena_muro_tipo(hmax, distmax, tipo_terreno, ObraMuros, Muro.sc_coronacion, n);
    escribe_linea_geo(nombre_archivo_muro(n, "M.GEO"), tramo, hmax, d.LP, d.LT, d.HZ, d.BS, d.P,
                      tipo_terreno);
    escribe_linea_ser(ser, tramo, valores_servicio_muro(d), ObraMuros.terrenos[tipo_terreno]);
    escribe_linea_diz(nombre_archivo_muro(n, "M.DIZ"), tramo, hmax, d.diseno.s_max, d.diseno.s_min,
                      d.diseno.x, d.puntera.R1d, d.puntera.c1, d.puntera.Td, d.puntera.A1,
                      d.puntera.etiqueta, d.talon.R2d, d.talon.c2, d.talon.Mdt, d.talon.Mdz,
                      d.talon.Md, d.talon.A2, d.talon.etiqueta, d.talon.A_comp);
    escribe_linea_dim(nombre_archivo_muro(n, "M.DIM"), tramo, hmax, d.Md_alzado,
                      d.empuje_alzado.Kah, d.Ehd, d.alzado.A6, d.alzado.etiqueta, d.alzado.A8,
                      d.alzado.A10);
    // The same areas go to M.DRE and to the choice of bars in M.PRA. That second call fills
    // `elegidos`, which the reinforcement quantities need below, so the order matters.
    AreasArmadoMuro areas{0.0};
    areas_armado_muro(d, areas);
    escribe_linea_dre(nombre_archivo_muro(n, "M.DRE"), tramo, hmax, areas);
    ArmadosMuro elegidos;
    escribe_linea_pra(nombre_archivo_muro(n, "M.PRA"), tramo, hmax, areas, c.num_armados, c.armados,
                      elegidos);

    // Taken from the table and not from M.TRM, whose chainages are rounded to three decimals: the
    // search for the end sections allows only 1e-5, so 12.34567 listed as 12.346 would not be
    // found.
    const double pk0 = (*tramos)[t].pk_inicial;
    // A stretch ends where the next one starts, and the last at the wall's end. Two stretches can
    // start at the same section: heights 1.2 then 3.1 with steps of 0.5 open both at 0, so the
    // first has L = 0 and Hm is that section's height, 1.2.
    const double pk1 = t < num_tramos ? (*tramos)[t + 1].pk_inicial : Muro.pk_final;
    double L = 0.0, Hm = 0.0;
    calcula_altura_media_tramo(n, Muro.sup, escalonado, pk0, pk1, L, Hm);
    escribe_linea_dme(nombre_archivo_muro(n, "M.DME"), tramo, L, Hm);
    escribe_medicion_armaduras(n, t, elegidos, L, Hm, d.LP, d.LT, d.HZ, d.BS, d.P);
    (*medidas)[t] = medidas_tramo_muro{L, Hm, d.LP, d.LT, d.HZ, d.BS, d.P};
  }
  // Done after the loop because the wall's two ends and the totals go with the first and last
  // stretches that have length, which are known only once all are measured.
  escribe_mediciones_muro(n, num_tramos, *medidas, c.sobreancho, c.talud_excavacion, totales);
  escribe_quarn_muro(n, descripcion, c.unidades);
  trm.cierra();
  ser.cierra();
  return true;
}

}  // namespace

void TQVpMurosForm1::calculo_muros(const std::string& descripcion) {
  // Emptied first, so the closing message does not name walls stopped in an earlier run.
  MurosDetenidos.clear();
  auto c = std::make_unique<DatosCalculo>();
  inicializa_tabla_armados(c->num_armados, c->armados);
  lee_numero_muros();
  lee_terreno(ArchivoDatos, ObraMuros.num_terrenos, ObraMuros.terrenos);
  lee_bermas();
  lee_incremento_altura_muros();
  lee_coeficientes_materiales_muros();
  lee_unidades_medicion(BaseObra, CarpetaListado, c->unidades);
  lee_excavacion_uni(c->sobreancho, c->talud_excavacion);
  for (int n = 1; n <= ObraMuros.numero_muros; ++n) {
    // A wall stopped leaves none of the files it had begun.
    const ArchivosCalculo antes = resultados_obra();
    bool calculado = false;
    try {
      calculado = calcula_muro(n, descripcion, *c);
    } catch (const MuroDetenido&) {
      // The wall's message has been shown: the next wall goes on.
    }
    if (calculado) continue;
    // Reached both by a wall refused in its division, which returns false, and by one whose design
    // threw MuroDetenido.
    antes.descarta();
    MurosDetenidos.push_back(n);
  }
}

// Builds the options window that Button1Click shows for option 3. The text height and the two
// colours start as the texts 0.5, 1 and 2, while the folder box is given no initial text here.
TQVpMurosForm2::TQVpMurosForm2() {
  Name = "QVpMurosForm2";
  Caption = "MUROS: OPCIONES DEL PROGRAMA";
  SetBounds(0, 0, 420, 360);

  Label1 = crea<ui::Label>("Label1", nullptr, 8, 12, 100, 16);
  Label1->Caption = "Directorio OPC";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 112, 8, 290, 22);
  Label2 = crea<ui::Label>("Label2", nullptr, 8, 44, 200, 16);
  Label2->Caption = "1: Generales";
  Label3 = crea<ui::Label>("Label3", nullptr, 16, 68, 260, 16);
  Label3->Caption = "-Altura textos guitarra de replanteo";
  Edit4 = crea<ui::Edit>("Edit4", nullptr, 282, 64, 120, 22);
  Edit4->Text = "0.5";
  Label4 = crea<ui::Label>("Label4", nullptr, 8, 100, 200, 16);
  Label4->Caption = "2. Dibujo DXF";
  Label5 = crea<ui::Label>("Label5", nullptr, 16, 124, 260, 16);
  Label5->Caption = "- Color Hormigón Muro: ";
  Edit2 = crea<ui::Edit>("Edit2", nullptr, 282, 120, 120, 22);
  Edit2->Text = "1";
  Label6 = crea<ui::Label>("Label6", nullptr, 16, 152, 260, 16);
  Label6->Caption = "- Color Textos Guitarra de replanteo;";
  Edit3 = crea<ui::Edit>("Edit3", nullptr, 282, 148, 120, 22);
  Edit3->Text = "2";
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 8, 184, 394, 130);
}

}  // namespace walls
