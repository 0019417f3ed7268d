// "Trasladar/Rotar" and "Depuración".

#include "handbook/ventanas/secciones/herramientas_seccion.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "handbook/ventanas/secciones/seccion_generica.hpp"
#include "section/ayudas_motor.hpp"
#include "section/chapas.hpp"
#include "section/constructores_seccion.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/estados_ultimos.hpp"
#include "section/limites_clase.hpp"
#include "section/plano_deformacion.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"

namespace app {

// Turns, moves and mirrors parts of the generic section, and checks the main section at failure
// under an axial force for a chosen bending direction. The transformation buttons share one path:
// the fields are read, the points changed in memory, the section written to its working file and
// read back, then the main window's part form and properties table refilled. The failure check
// works on two section objects loaded from the same file: one carries the calculation, the other
// becomes the turned copy that is drawn. The order of reads, turns and writes matters throughout,
// because each read replaces what the previous steps left in memory.
TTRForm1* TRForm1 = nullptr;
TDepurar1* Depurar1 = nullptr;

namespace {

constexpr double kGradosARadianes = std::numbers::pi / 180.0;
// A failure plane whose neutral axis lies farther than this (m) is a plane of almost uniform
// strain: it has no moment of its own about the centroid.
constexpr double kProfundidadPlanoUniforme = 10000.0;

bool es_parte_barras(const parte& p) { return p.tipo == u'P' || p.tipo == u'p'; }

void gira(parte& p, int n, const DatosTransformacion& d) {
  // The typed angle changes sign as it goes to radians: Theta = 90 passes about -1.571, so a
  // positive Theta turns clockwise with y to the right and z up.
  gira_puntos_poligono(n, p.y, p.z, d.y0, d.z0, -d.theta * kGradosARadianes);
}

void traslada(parte& p, int n, const DatosTransformacion& d) {
  // Points are numbered from 1, so index 0 is left alone; n = 0 changes nothing.
  for (int i = 1; i <= n; ++i) {
    p.y[i] += d.dy;
    p.z[i] += d.dz;
  }
}

void transforma_parte(parte& p, Transformacion t, const DatosTransformacion& d) {
  // A bar part keeps its bar positions in the same y and z arrays an outline uses, so only the
  // count differs. Taking the wrong count would leave points behind or move unused entries.
  const int n = es_parte_barras(p) ? p.num_barras : p.num_puntos;
  switch (t) {
    case Transformacion::Giro: gira(p, n, d); break;
    case Transformacion::Traslacion: traslada(p, n, d); break;
    // The order matters because Y0, Z0 stays fixed while the points move. With Theta = 90 about
    // the origin and dy = 1, the point (1, 0) turns to (0, -1) and then moves to (1, -1).
    case Transformacion::GiroYTraslacion:
      gira(p, n, d);
      traslada(p, n, d);
      break;
    // With the same numbers as above, (1, 0) first moves to (2, 0) and then turns to (0, -2).
    case Transformacion::TraslacionYGiro:
      traslada(p, n, d);
      gira(p, n, d);
      break;
    // The mirror line is the axis z = 0 of the section's own coordinates; Y0, Z0 and the other
    // fields play no part in either mirror.
    case Transformacion::EspejoHorizontal:
      for (int i = 1; i <= n; ++i) p.z[i] = -p.z[i];
      // A mirror flips the sign of an outline's area: the triangle (0,0), (1,0), (0,1) has +0.5
      // and its image (0,0), (1,0), (0,-1) has -0.5. Walking the points backwards brings it back
      // to +0.5.
      invierte_orden_puntos(n, p.y, p.z);
      break;
    case Transformacion::EspejoVertical:
      for (int i = 1; i <= n; ++i) p.y[i] = -p.y[i];
      invierte_orden_puntos(n, p.y, p.z);
      break;
  }
}

}  // namespace

void transforma_partes_seccion(seccion& sec, int parte_actual, AlcanceTransformacion alcance,
                               Transformacion t, const DatosTransformacion& d) {
  // This runs over the whole section before the scope is looked at, so parts the transformation
  // does not reach, and a call with no valid current part, also end with kind 'X'.
  for (int i = 1; i <= sec.num_partes; ++i)
    if (!es_parte_barras(sec.partes[i])) sec.partes[i].tipo = u'X';
  // The range test comes before the current part is indexed for its group. The 0 used otherwise is
  // never compared, since both scopes that need a current part test actual_valida first.
  const bool actual_valida = parte_actual >= 1 && parte_actual <= sec.num_partes;
  const int grupo = actual_valida ? sec.partes[parte_actual].grupo : 0;
  for (int i = 1; i <= sec.num_partes; ++i) {
    bool afectada = false;
    switch (alcance) {
      case AlcanceTransformacion::Parte: afectada = actual_valida && i == parte_actual; break;
      // With groups 1, 1, 2 and current part 2, parts 1 and 2 are transformed and part 3 stays
      // where it is.
      case AlcanceTransformacion::Grupo:
        afectada = actual_valida && sec.partes[i].grupo == grupo;
        break;
      case AlcanceTransformacion::Seccion: afectada = true; break;
    }
    if (afectada) transforma_parte(sec.partes[i], t, d);
  }
}

// ------------------------------------------------------------------------------------------------
// "Trasladar/Rotar"

TTRForm1::TTRForm1() {
  Name = "TRForm1";
  Caption = "Trasladar/Rotar";
  Visible = false;
  FormStyle = ui::EstiloVentana::fsStayOnTop;
  // Outer size: the client area below the caption (314 x 251) holds the radio group's three
  // items whole.
  SetBounds(0, 0, 330, 290);
  ToolBar1 = crea_barra_titulada(*this, "ToolBar1", nullptr, 0, 314);
  crea_botones_barra(*this, *ToolBar1,
                     {{&ToolButtonGiro1, "ToolButtonGiro1", "R", 30, "Rotar"},
                      {&ToolButtonTraslada1, "ToolButtonTraslada1", "T", 30, "Trasladar"},
                      {&ToolButtonGirayTraslada1, "ToolButtonGirayTraslada1", "R+T", 36,
                       "Rotar y trasladar"},
                      {&ToolButtonTrasladayGira1, "ToolButtonTrasladayGira1", "T+R", 36,
                       "Trasladar y rotar"},
                      {&EspejoHoriz1, "EspejoHoriz1", "HS", 30, "Simetría respecto al eje horizontal"},
                      {&EspejoVertical1, "EspejoVertical1", "VS", 30,
                       "Simetría respecto al eje vertical"},
                      {&ToolButton5, "ToolButton5", "Recargar", 60,
                       "Volver a leer la sección auxiliar"}});

  GroupBox1 = crea_con_titulo<ui::GroupBox>(*this, "GroupBox1", nullptr, 8, 36, 150, 110,
                                            "Traslación");
  LabeledEdit1 = crea_edit_etiquetado(*this, "LabeledEdit1", 10, 32, 120, "dy [m]", "0.00",
                                      GroupBox1);
  LabeledEdit2 = crea_edit_etiquetado(*this, "LabeledEdit2", 10, 74, 120, "dz [m]", "0.00",
                                      GroupBox1);
  GroupBox2 = crea_con_titulo<ui::GroupBox>(*this, "GroupBox2", nullptr, 166, 36, 140, 150,
                                            "Rotación");
  LabeledEdit3 = crea_edit_etiquetado(*this, "LabeledEdit3", 10, 32, 120, "Y0 [m]", "0.00",
                                      GroupBox2);
  LabeledEdit4 = crea_edit_etiquetado(*this, "LabeledEdit4", 10, 74, 120, "Z0 [m]", "0.00",
                                      GroupBox2);
  LabeledEdit5 = crea_edit_etiquetado(*this, "LabeledEdit5", 10, 116, 120, "Theta [º]", "0.00",
                                      GroupBox2);
  RadioGroup1 = crea_con_titulo<ui::RadioGroup>(*this, "RadioGroup1", nullptr, 8, 150, 150, 96,
                                                "Aplicar a");
  // The item order is tied to the values of AlcanceTransformacion, because the selected index is
  // cast straight to that type.
  RadioGroup1->Items.Add("Parte");
  RadioGroup1->Items.Add("Grupo");
  RadioGroup1->Items.Add("Seccion");
  RadioGroup1->ItemIndex = static_cast<int>(AlcanceTransformacion::Grupo);

  // The handlers go in after the toolbar call has filled the button pointers. They capture the
  // form's address, so the form must stay where it is for as long as a button can fire.
  ToolButtonGiro1->OnClick = [this] { ToolButtonGiro1Click(); };
  ToolButtonTraslada1->OnClick = [this] { ToolButtonTraslada1Click(); };
  ToolButtonGirayTraslada1->OnClick = [this] { ToolButtonGirayTraslada1Click(); };
  ToolButtonTrasladayGira1->OnClick = [this] { ToolButtonTrasladayGira1Click(); };
  EspejoHoriz1->OnClick = [this] { EspejoHoriz1Click(); };
  EspejoVertical1->OnClick = [this] { EspejoVertical1Click(); };
  ToolButton5->OnClick = [this] { ToolButton5Click(); };
}

// Reads all five fields whichever button was pressed, so an unusable Theta is refused even for a
// plain translation. A control that does not exist counts as 0.
DatosTransformacion prepara_lectura_transformacion(TTRForm1& v) {
  const auto lee = [](ui::LabeledEdit* e, const ui::Admite& admite) {
    return e != nullptr ? ui::lee_campo(*e, ui::nombre_campo(e->EditLabel.Caption), admite) : 0.0;
  };
  DatosTransformacion d;
  d.dy = lee(v.LabeledEdit1, ui::Admite::cualquiera());
  d.dz = lee(v.LabeledEdit2, ui::Admite::cualquiera());
  d.y0 = lee(v.LabeledEdit3, ui::Admite::cualquiera());
  d.z0 = lee(v.LabeledEdit4, ui::Admite::cualquiera());
  d.theta = lee(v.LabeledEdit5, ui::Admite::entre(-360.0, 360.0));
  return d;
}

void TTRForm1::aplica_transformacion(Transformacion t) {
  if (SeccionGenerica == nullptr) return;
  TSeccion& s = *SeccionGenerica;
  nombra_archivo_trabajo(s, kSeccionTrabajoGenerica);
  // The fields are read before any point changes, so a refused value leaves the geometry as it
  // was.
  const DatosTransformacion d = prepara_lectura_transformacion(*this);
  if (t == Transformacion::Traslacion) s.EscribeSeccionGolt(false, false);
  // With nothing selected the index is -1; that, or any index outside 0 to 2, falls back to the
  // group scope, so the cast below always gets a valid value.
  int item = RadioGroup1->ItemIndex;
  if (item < 0 || item > 2) item = static_cast<int>(AlcanceTransformacion::Grupo);
  transforma_partes_seccion(s.datos, ParteEdicion, static_cast<AlcanceTransformacion>(item), t,
                            d);
  s.EscribeSeccionGolt(false, false);
  // The read must follow the write: it leaves the section in memory as the file holds it, and done
  // first it would discard the transformation.
  s.LeeArchivoSec(false, "", false, true);
  // The page "Crear Sec. Gen." shows the part again (only with the main window there).
  if (GOLTF1 == nullptr) return;
  // The checkbox is tested for existence before its state is read; without it the form is loaded
  // with false.
  carga_formulario_parte(s, ParteEdicion, GOLTF1->CheckBoxEditSec1 != nullptr &&
                                              GOLTF1->CheckBoxEditSec1->Checked,
                         false);
  if (GOLTF1->ClientDataSetProp1 != nullptr)
    llena_tabla_propiedades(s, *GOLTF1->ClientDataSetProp1, false, false);
}

void TTRForm1::ToolButtonGiro1Click() { aplica_transformacion(Transformacion::Giro); }
void TTRForm1::ToolButtonTraslada1Click() { aplica_transformacion(Transformacion::Traslacion); }
void TTRForm1::ToolButtonGirayTraslada1Click() {
  aplica_transformacion(Transformacion::GiroYTraslacion);
}
void TTRForm1::ToolButtonTrasladayGira1Click() {
  aplica_transformacion(Transformacion::TraslacionYGiro);
}
void TTRForm1::EspejoHoriz1Click() { aplica_transformacion(Transformacion::EspejoHorizontal); }
void TTRForm1::EspejoVertical1Click() { aplica_transformacion(Transformacion::EspejoVertical); }

void TTRForm1::ToolButton5Click() {
  if (SeccionGenerica == nullptr) return;
  TSeccion& s = *SeccionGenerica;
  // The section file of the page is "Auxiliar.SEC" of the project's auxiliary folder. A file that
  // cannot be read ends the request in the reader, after its message, before anything is written
  // over the file.
  nombra_archivo_trabajo(s, kSeccionTrabajoGenerica);
  s.LeeArchivoSec(false, "", false, true);
  // The working name is set again so that the write goes to the working file whatever name the
  // read left in the section.
  nombra_archivo_trabajo(s, kSeccionTrabajoGenerica);
  s.EscribeSeccionGolt(false, false);
}

// ------------------------------------------------------------------------------------------------
// "Depuración"

TDepurar1::TDepurar1() {
  Name = "Depurar1";
  Caption = "Depuración";
  Visible = false;
  FormStyle = ui::EstiloVentana::fsStayOnTop;
  SetBounds(0, 0, 520, 420);
  ToolBar1 = crea_barra_titulada(*this, "ToolBar1", nullptr, 0, 512);
  crea_botones_barra(*this, *ToolBar1, {{&ToolButton1, "ToolButton1", "Calcular", 70}});
  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 8, 36, 180, 60);
  RadioGroup1->Items.Add("Momento Positivo");
  RadioGroup1->Items.Add("Momento Negativo");
  RadioGroup1->ItemIndex = 0;
  LabeledEdit1 = crea_edit_etiquetado(*this, "LabeledEdit1", 8, 120, 120, "Ángulo [º]", "0.00");
  LabeledEdit2 =
      crea_edit_etiquetado(*this, "LabeledEdit2", 8, 162, 120, "Valor del Axil [kN]", "0.00");
  // Titles, label pointers and the loop count of 7 go together by position: a new result line
  // needs an entry in both arrays and a higher count.
  const char* titulos[] = {"1/r, u  [km-1] =", "xm [cm] =",      "Mu [kNm] =", "eps,sup [mm/m] =",
                           "eps,inf [mm/m] =", "Clase =",        "Mz [kNm]="};
  ui::Label** etiquetas[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
  for (int i = 0; i < 7; ++i)
    *etiquetas[i] = crea_con_titulo<ui::Label>(*this, "Label" + std::to_string(i + 1), nullptr,
                                               8, 200 + 24 * i, 260, 13, titulos[i]);
  Image1 = crea<ui::Image>("Image1", nullptr, 280, 36, 230, 370);
  ToolButton1->OnClick = [this] { ToolButton1Click(); };
}

void TDepurar1::ToolButton1Click() {
  if (SeccionPrincipal == nullptr || SeccionParametrica == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  TSeccion& g = *SeccionParametrica;
  // The angle and the axial force as typed, refused by their labels before anything is changed.
  const double theta =
      ui::lee_campo(*LabeledEdit1, ui::nombre_campo(LabeledEdit1->EditLabel.Caption),
                    ui::Admite::entre(-360.0, 360.0)) *
      kGradosARadianes;
  const double N = ui::lee_campo(*LabeledEdit2, ui::nombre_campo(LabeledEdit2->EditLabel.Caption),
                                 ui::Admite::cualquiera());

  if (GOLTF1 != nullptr && GOLTF1->RadioGroupELU1 != nullptr)
    GOLTF1->RadioGroupELU1->ItemIndex = 1;  // "Flexión y-y (+)"
  MostrarClase = false;
  lee_limites_deformacion(CarpetaPrograma, CodigoEAE != 0);

  // Only the second item gives the negative direction; no selection counts as positive.
  const int sentido = RadioGroup1->ItemIndex == 1 ? -1 : 1;

  // The second section takes the name and folders of the first, so that both reads below load the
  // same file.
  g.datos.nombre = s.datos.nombre;
  g.nombre_archivo = s.datos.nombre;
  g.carpeta_seccion = s.carpeta_seccion;
  g.materiales.carpeta = s.materiales.carpeta;
  s.LeeArchivoSec(true, "", false, true);
  g.LeeArchivoSec(true, "", false, true);
  s.GiraSeccion(theta);

  TEnteros clases;
  // The class is found on the section already turned, because which plates are compressed depends
  // on the bending direction.
  const int clase = s.CalculaClase(clases, N, 0.0);

  // Reading before turning keeps the turn from adding up: at 30 degrees, a second turn of the same
  // points would leave them at 60. The other section has been read but not turned yet, so it needs
  // one turn only.
  s.LeeArchivoSec(true, "", false, true);
  s.GiraSeccion(theta);
  g.GiraSeccion(theta);
  const std::string nombre = s.datos.nombre;
  // The new name is set before the write, so the turned copy goes to its own file and the
  // section's file keeps the unturned geometry that the later reads rely on.
  g.datos.nombre = nombre + "Girada";
  g.nombre_archivo = nombre + "Girada.SEC";
  g.EscribeSeccionGolt(true, false);

  int parte_pesima = 0;
  // The limits go onto the first section only, after the turned copy has been written, and the
  // curvature search below then works with them.
  s.AplicaLimitesClase(clases, parte_pesima);

  bool ok = false;
  double x = 0.0;
  const double kappa_u =
      calcula_curvatura_ultima_seccion(s.datos, s.materiales.leyes, sentido, 0.0, N, ok, x);
  double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  // These extremes belong to the turned section and are the fibres used for the neutral-axis and
  // strain labels.
  s.CalculaLimites(ymin, ymax, zmin, zmax);

  // Both moments of the failure plane on the section whose plate laws carry the class limits
  // that found it.
  double mu = 0.0;
  s.CalculaMomentoPlano(mu, kappa_u, x, 0.0);
  const double mz_girado =
      calcula_momento_transversal_plano_deformacion(s.datos, s.materiales.leyes, kappa_u, x, 0.0);
  // Both moments must be taken before this read, which replaces the section they were computed on.
  // The centroid then comes from the section as filed, turned once more.
  s.LeeArchivoSec(true, "", false, true);
  s.GiraSeccion(theta);
  const double zg = calcula_centroide_seccion_qvdc(s.datos, s.materiales.leyes);
  if (std::fabs(x) < kProfundidadPlanoUniforme)
    mu += N * (x - zg);
  else
    mu = 0.0;

  // Turns the two moments back from the turned axes to the section's own. With theta = 30 degrees,
  // mu = 100 and mz_girado = 0, My is 86.6 and Mz is 50; at 0 degrees both pass unchanged.
  const double my = std::cos(theta) * mu - std::sin(theta) * mz_girado;
  const double mz = std::sin(theta) * mu + std::cos(theta) * mz_girado;

  // Curvature is held per metre and shown per kilometre, so 0.01 appears as 10.000.
  Label1->Caption = "1/r [km-1] = " + formatea_fijo(kappa_u * 1000.0, 3);
  // Measured from the bottom fibre: x = 0.10 m and zmax = 0.50 m show -40.00 cm, negative while
  // the axis lies above that fibre.
  Label2->Caption = "xm [cm] = " + formatea_fijo((x - zmax) * 100.0, 2);
  Label3->Caption = "My [kNm] = " + formatea_fijo(my, 2) + "(Mu(angulo)[kNm]=" +
                    formatea_fijo(mu, 2) + ")";
  // z runs down the section and its picture: the fibre drawn on top ("sup") is zmin, the one
  // drawn at the bottom ("inf") zmax; the strain of the fibre at z is kappa (z - x).
  Label4->Caption = "eps,sup [mm/m]= " + formatea_fijo(-(x - zmin) * kappa_u * 1000.0, 3);
  Label5->Caption = "eps,inf [mm/m]= " + formatea_fijo(-(x - zmax) * kappa_u * 1000.0, 3);
  Label6->Caption = "Clase: " + std::to_string(clase);
  Label7->Caption = "Mz [kNm] = " + formatea_fijo(mz, 2) + "(Mz(angulo)[kNm]=" +
                    formatea_fijo(mz_girado, 2) + ")";

  MostrarClase = true;
  // Loads the turned copy written above, so no further turn is needed here.
  g.LeeArchivoSec(true, "", false, true);
  for (int i = 1; i <= g.datos.num_partes; ++i) {
    parte& p = g.datos.partes[i];
    // Only active plates are reduced; other parts are drawn as they were read.
    if (!p.es_chapa || p.inactiva) continue;
    double c1 = 0.0, b1 = 0.0, c2 = 0.0;
    // The call is made for its effect on the part; the three output values are not used
    // afterwards.
    calcula_parte_eficaz(g.materiales.leyes, p, kappa_u, x, 0.0, c1, b1, c2);
  }
  dibuja_seccion_ejes_propios(g, *Image1, 0, true, true, 0.2);
}

// ------------------------------------------------------------------------------------------------
// Entries of the main window

void muestra_trasladar_rotar() {
  // The window is created on the first call only; later calls show the same one, as its pointer is
  // kept in the global variable.
  if (TRForm1 == nullptr) ui::Application().CreateForm(TRForm1);
  TRForm1->Show();
}

void muestra_depuracion() {
  if (Depurar1 == nullptr) ui::Application().CreateForm(Depurar1);
  Depurar1->Show();
}

}  // namespace app
