// The setting-out calculator window.

#include "bridges/beam/ventanas/ventana_replanteo.hpp"

#include <string>
#include <vector>

#include "bridges/beam/archivo_datos_vigas.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "geometry/ejes_alzado.hpp"
#include "geometry/ejes_planta.hpp"
#include "geometry/lectura_ejes_planta.hpp"
#include "ui/campos_numericos.hpp"

namespace bridges::beam {

TQVp0RepUTLF* QVp0RepUTLF = nullptr;

namespace {

// Rows of the list (from 1).
constexpr int kFilaPk = 1;
constexpr int kFilaD = 2;
constexpr int kFilaX = 3;
constexpr int kFilaY = 4;
constexpr int kFilaCotaEje = 5;
constexpr int kFilaAzimut = 6;
constexpr int kFilaCotaD = 7;
constexpr int kFilaPendiente = 8;
constexpr int kFilaPeralteIzq = 9;
constexpr int kFilaPeralteDer = 10;
constexpr int kNumFilas = 10;

// The largest offset from the axis (m): a setting-out point a kilometre off the road is a slip.
constexpr double kMaxDesplazamiento = 1000.0;
// Label1 while no axis is read.
const char* const kSinRangoPk = "PK Min =  |  PK Max =";
const char* const kTitulosResultados =
    " S/I Nº EJE    P.K.       X        Y             AZ      Z,eje      d      z[d]      z'[%]  "
    "PerIzq[%] PerDer[%]    Fecha/Hora";
const char* const kCabeceraDatos = "[DATOS REPLANTEO m %]";

// The columns of a result line after the axis: the row and its width.
struct Columna {
  int fila;
  int ancho;
};
const std::vector<Columna> kColumnas{
    {kFilaPk, 10}, {kFilaX, 10},    {kFilaY, 10},        {kFilaAzimut, 10},    {kFilaCotaEje, 8},
    {kFilaD, 8},   {kFilaCotaD, 8}, {kFilaPendiente, 8}, {kFilaPeralteIzq, 8}, {kFilaPeralteDer, 8},
};

}  // namespace

TQVp0RepUTLF::TQVp0RepUTLF() {
  Name = "QVp0RepUTLF";
  Caption = "DEz0UTL - Cálculo de Datos de Trazado";
  SetBounds(0, 0, 436, 500);  // the controls fill a client area of 420 x 460

  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 8, 8, 396, 44);
  RadioGroup1->Caption = "Elegir Eje Sup o Eje Inf";
  RadioGroup1->Columns = 2;
  RadioGroup1->Items.Add("EJE SUPERIOR");
  RadioGroup1->Items.Add("EJE INFERIOR");
  RadioGroup1->ItemIndex = 0;
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  // The window opens on the upper family: its axes are listed as it shows, once there is a data
  // file to read them from (an axis already listed and chosen stays as it was).
  OnShow = [this] {
    if (ComboBox1->Items.Count() == 0 && !ArchivoDatos.empty()) RadioGroup1Click();
  };

  StaticText1 = crea<ui::Label>("StaticText1", nullptr, 8, 66, 70, 16);
  StaticText1->Caption = "Nº del EJE";
  ComboBox1 = crea<ui::ComboBox>("ComboBox1", nullptr, 84, 62, 80, 22);
  ComboBox1->Sorted = true;
  ComboBox1->OnChange = [this] { ComboBox1Change(); };
  Label1 = crea<ui::Label>("Label1", nullptr, 176, 66, 228, 16);
  Label1->Caption = kSinRangoPk;

  ValueListEditor1 = crea<ui::ValueListEditor>("ValueListEditor1", nullptr, 8, 92, 396, 240);
  ValueListEditor1->TitleCaptions = ui::Cadenas{"Variable", "Valor"};
  for (const char* fila : {"P.K. del Eje  =", "d (Dcha.>0) = 0.00", "X =", "Y =", "Z, eje =",
                           "Az =", "Z [d] =", "Z' [%] =", "PerIzq[%] =", "PerDer[%] ="})
    ValueListEditor1->Strings.Add(fila);

  BitBtn1 = crea<ui::BitBtn>("BitBtn1", nullptr, 8, 342, 120, 28);
  BitBtn1->Caption = "Actualizar";
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  Button1 = crea<ui::Button>("Button1", nullptr, 284, 342, 120, 28);
  Button1->Caption = "Mandar a archivo";
  Button1->OnClick = [this] { Button1Click(); };

  Label2 = crea<ui::Label>("Label2", nullptr, 8, 384, 200, 16);
  Label2->Caption = "Archivo de Resultados";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 8, 404, 396, 22);
  Edit1->Text = "Replanteo.DAT";
}

namespace {

FamiliaEjes familia_de(const ui::RadioGroup& r) {
  return r.ItemIndex == 0 ? FamiliaEjes::Superior : FamiliaEjes::Inferior;
}

std::string cabecera_planta(FamiliaEjes f) {
  return f == FamiliaEjes::Superior ? "**DEF_EJES_PLANTA_SUP" : "**DEF_EJES_PLANTA_INF";
}

// The family's plan axes with their chainages.
void lee_ejes_preparados(FamiliaEjes f, int& num, TEjesPlanta& ejes) {
  lee_ejes_planta(num, ejes, cabecera_planta(f));
  for (int k = 1; k <= num; ++k) calcula_pk_tramos_eje(ejes[k]);
}

// The chainages of the axis's first and last elements, rounded as Label1 shows them: a typed
// chainage must lie between the two numbers the user reads.
void limites_pk(const eje_planta& eje, double& minimo, double& maximo) {
  minimo = eje.num_tramos > 0 ? eje.tramos[1].pk_inicio : eje.pk_inicial;
  maximo = eje.num_tramos > 0 ? eje.tramos[eje.num_tramos].pk_fin : eje.pk_inicial;
  valor_fijo(minimo, 3, minimo);
  valor_fijo(maximo, 3, maximo);
}

std::string rango_pk(const eje_planta& eje) {
  double minimo = 0.0, maximo = 0.0;
  limites_pk(eje, minimo, maximo);
  return "PK Min = " + formatea_fijo(minimo, 3) + " | PK Max = " + formatea_fijo(maximo, 3);
}

// Without a project data file nothing can be read: the handlers tell so rather than name an empty
// file.
bool hay_archivo_datos() {
  if (!ArchivoDatos.empty()) return true;
  muestra_mensaje(MensajeSinArchivoDatos);
  return false;
}

// Rows 3 to 10: the results of the point last computed.
void limpia_resultados(ui::ValueListEditor& v) {
  for (int fila = kFilaX; fila <= kNumFilas; ++fila) v.SetCell(1, fila, "");
}

// What belongs to the axis chosen before: the results of its point and its chainage range.
void olvida_eje(TQVp0RepUTLF& w) {
  limpia_resultados(*w.ValueListEditor1);
  w.Label1->Caption = kSinRangoPk;
}

// A point of the setting-out: the data read and the results, as the list shows them.
struct PuntoReplanteo {
  FamiliaEjes familia = FamiliaEjes::Superior;
  int eje = 0;
  double valores[kNumFilas + 1] = {};  // by row, from 1
};

// Reads the family, the axis (the combo, among the axes the data file holds), the chainage (between
// the "PK Min" and "PK Max" of the axis, which Label1 then shows) and the offset, each refused by
// its caption; computes the point and writes rows 3 to 10. A point the data file's axis or
// alignment cannot give (the engine's -1000) is told, naming the axis and the chainage, and
// computes nothing. False when the press ends without a point.
bool calcula_punto_tecleado(TQVp0RepUTLF& w, PuntoReplanteo& p) {
  ui::ValueListEditor& v = *w.ValueListEditor1;
  limpia_resultados(v);
  p.familia = familia_de(*w.RadioGroup1);
  int num = 0;
  TEjesPlanta ejes;
  lee_ejes_preparados(p.familia, num, ejes);
  if (num < 1) {
    muestra_mensaje(std::string("El archivo de datos no define ningún eje en planta ") +
                    (p.familia == FamiliaEjes::Superior ? "superior." : "inferior."));
    return false;
  }
  p.eje = ui::lee_texto_campo_entero(w.ComboBox1->Text, ui::nombre_campo(w.StaticText1->Caption),
                                     ui::Admite::entero_entre(1, num), w.ComboBox1);
  w.Label1->Caption = rango_pk(ejes[p.eje]);
  double pk_min = 0.0, pk_max = 0.0;
  limites_pk(ejes[p.eje], pk_min, pk_max);
  const double pk = ui::lee_fila_lista(v, kFilaPk, ui::Admite::entre(pk_min, pk_max));
  // The sign of the offset is the side: positive to the right of the axis, as its key says.
  const double d = ui::lee_fila_lista(v, kFilaD, ui::Admite::cualquiera(kMaxDesplazamiento));

  double x = 0, y = 0, azimut = 0, cota_eje = 0, cota_d = 0, pendiente = 0, izq = 0, der = 0;
  calcula_punto_replanteo(p.familia, p.eje, pk, d, x, y, azimut, cota_eje, cota_d, pendiente, izq,
                          der);
  const std::string eje = entero_a_texto(p.eje);
  const std::string en_pk = "P.K. " + formatea_fijo(pk, 3);
  if (x == kSinResultadoEje && y == kSinResultadoEje && azimut == kSinResultadoEje) {
    muestra_mensaje("El eje " + eje + " no tiene punto en planta en el " + en_pk + ".");
    return false;
  }
  if (cota_eje == kSinResultadoEje && pendiente == kSinResultadoEje) {
    muestra_mensaje("La rasante del eje " + eje + " no llega al " + en_pk +
                    ": no hay cota ni pendiente.");
    return false;
  }
  const std::string donde = "el eje " + eje + " en el " + en_pk;
  struct Resultado {
    int fila;
    double valor;
    int decimales;
  };
  const Resultado resultados[] = {
      {kFilaX, x, 3},          {kFilaY, y, 3},         {kFilaCotaEje, cota_eje, 3},
      {kFilaAzimut, azimut, 3}, {kFilaCotaD, cota_d, 3}, {kFilaPendiente, pendiente, 2},
      {kFilaPeralteIzq, izq, 2}, {kFilaPeralteDer, der, 2},
  };
  for (const Resultado& r : resultados)
    exige_finito(r.valor, "el punto de " + donde, "el archivo de datos no lo da");
  p.valores[kFilaPk] = pk;
  p.valores[kFilaD] = d;
  for (const Resultado& r : resultados) {
    v.SetCell(1, r.fila, formatea_fijo(r.valor, r.decimales));
    // What the file gets is what the list shows.
    valor_fijo(r.valor, r.decimales, p.valores[r.fila]);
  }
  return true;
}

}  // namespace

void TQVp0RepUTLF::RadioGroup1Click() {
  ComboBox1->Clear();
  // The results belong to an axis of the family no longer listed.
  olvida_eje(*this);
  if (!hay_archivo_datos()) return;
  int num = 0;
  TEjesPlanta ejes;
  lee_ejes_planta(num, ejes, cabecera_planta(familia_de(*RadioGroup1)));
  // The list keeps its items sorted as text: "1", "10", "11", "2" ...
  for (int k = 1; k <= num; ++k) {
    const std::string texto = entero_a_texto(k);
    int i = 0;
    while (i < ComboBox1->Items.Count() && ComboBox1->Items[i] < texto) ++i;
    ComboBox1->Items.Insert(i, texto);
  }
}

void TQVp0RepUTLF::ComboBox1Change() {
  BitBtn1->Enabled = false;
  // What is shown belongs to the axis chosen before: it goes until this one is read.
  olvida_eje(*this);
  double numero = 0.0;
  if (ui::interpreta_campo(ComboBox1->Text, ui::Admite::entero_entre(1, kMaxEjesPlanta),
                           numero) != ui::LecturaCampo::Valida ||
      ArchivoDatos.empty())
    return;
  const int eje = static_cast<int>(numero);
  int num = 0;
  TEjesPlanta ejes;
  lee_ejes_preparados(familia_de(*RadioGroup1), num, ejes);
  if (eje > num) return;  // no such axis: nothing to show
  Label1->Caption = rango_pk(ejes[eje]);
  BitBtn1->Enabled = true;
}

void TQVp0RepUTLF::BitBtn1Click() {
  if (!hay_archivo_datos()) return;
  PuntoReplanteo p;
  calcula_punto_tecleado(*this, p);
}

void TQVp0RepUTLF::Button1Click() {
  // Everything is read and computed before the file is touched: a refused press writes nothing,
  // and the line written is the point of the chainage and offset it shows, whatever was shown
  // before.
  if (!hay_archivo_datos()) return;
  if (RadioGroup1->ItemIndex != 0 && RadioGroup1->ItemIndex != 1) {
    muestra_mensaje("Elija el eje superior o el inferior.");
    return;
  }
  PuntoReplanteo p;
  if (!calcula_punto_tecleado(*this, p)) return;

  std::string linea = p.familia == FamiliaEjes::Superior ? "  SUP  " : "  INF  ";
  linea += entero_a_texto(p.eje) + "  ";
  for (const Columna& c : kColumnas) linea += formatea_fijo(p.valores[c.fila], 3, c.ancho) + " ";
  linea += "    " + fecha_actual_texto() + " " + hora_actual_texto();

  const std::string archivo = CarpetaProyecto + Edit1->Text;
  TArchivoTexto f;
  if (existe_archivo_zir(archivo)) {
    abre_anadir_zir(f, archivo);
  } else {
    crea_archivo_zir(f, archivo);
    f.escribe_linea(kTitulosResultados);
    f.escribe_linea(kCabeceraDatos);
  }
  f.escribe_linea(linea);
  f.cierra();
}

}  // namespace bridges::beam
