// The save record as the platform's own serializer sees it, for checking our reader and writer
// against an independent implementation of the format.
//
//   mono SaveInterop.exe write FILE   writes a record full of distinct values, prints it
//   mono SaveInterop.exe read FILE    reads a record (any code module name), prints it
//   mono SaveInterop.exe bench N      times N serialisations and parses of a fresh-start record
//
// Printed form: one "member=value" line per member in declaration order; null, true/false,
// integers, strings as they are, arrays as [a,b,...].
using System;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class Datosaguardar {
  public string fecharecomp;
  public bool empiezalosretos;
  public string fechadesumi;
  public bool empielossuministr;
  public int numesuminis;
  public int oro;
  public int numerbatatiempo;
  public int numerovidereward;
  public string fechasuninstrreward;
  public bool empiezasumirewarde;
  public int numerocastillo;
  public int numerocastillolaser;
  public int numerocastillomisil;
  public int ganar;
  public int perdidas;
  public int niveltiempoparganasg;
  public int niveltiempoparperdidasg;
  public int facilniganar;
  public int facilniperder;
  public int medioniganar;
  public int medioniperder;
  public int dificilnivganar;
  public int dificilnivperder;
  public int lasernivganar;
  public int lasernivperder;
  public int misilnivganar;
  public int misilnivperder;
  public int nivel5parganasg;
  public int nivel5parperdidasg;
  public bool gcomprado2;
  public bool gcomprado3;
  public bool gcomprado4;
  public bool gcomprado5;
  public bool gcomprado6;
  public bool gcomprado7;
  public bool gcomprado8;
  public bool gcomprado9;
  public bool gcomprado10;
  public bool gcomprado11;
  public bool gcomprado12;
  public bool gcomprado13;
  public bool gcomprado14;
  public bool gcomprado15;
  public bool gcomprado16;
  public int bombagrandeguard;
  public int bombatiempodguard;
  public int bombatripledguard;
  public int bombaquintupledatos;
  public int bombacombodatos;
  public int bombademolitiondatos;
  public int bombapenetrantedatos;
  public int bombanucleardatos;
  public int misilmanuel;
  public int misilautomatice;
  public bool[] recorrerni;
  public bool[] recorrerni2;
  public bool[] recorrerni3;
  public bool[] recorrerni4;
  public bool[] recorrerni5;
  public int[] puntitos1;
  public int[] puntitos2;
  public int[] puntitos3;
  public int[] puntitos4;
  public int[] puntitos5;
  public bool[] recorrerpremioguard;
  public bool desblo2;
  public bool desblo3;
  public bool desblo4;
  public bool desblo5;
  public bool desblo6;
  public bool desblo7;
  public bool desblo8;
  public bool desblo9;
  public bool desblo10;
  public bool desblo11;
  public bool desblo12;
  public int nivelnumero1;
  public int nivelnumero2;
  public int nivelnumero3;
  public int nivelnumero4;
  public int nivelnumero5;
  public int nivelnumero6;
  public int nivelnumero7;
  public int nivelnumero8;
  public int nivelnumero9;
  public int nivelnumero10;
  public int nivelnumero11;
  public int nivelnumero12;
  public bool gcomprado17;
  public bool gcomprado18;
  public bool gcomprado19;
  public bool gcomprado20;
  public bool gcomprado21;
  public bool gcomprado22;
  public bool gcomprado23;
  public bool gcomprado24;
  public bool gcomprado25;
  public bool[] recorrer6;
  public bool[] recorrer7;
  public bool[] recorrer8;
  public bool[] recorrer9;
  public int[] puntos6;
  public int[] puntos7;
  public int[] puntos8;
  public int[] puntos9;
  public bool[] recorrerpremionuevo;
  public int utillizarnivel;
  public int bombacongeladora;
  public int bombafuego;
  public int bombaterremoto;
  public int bombamultiple;
  public int bombaracimo;
  public int bombatraca;
  public int bombarebote;
  public int bombanucleartriple;
  public string fechasuministrosnuevos;
  public bool empiezasuminstrosnuevos;
  public int numerosumistrsnuevos;

  public Datosaguardar() {
    recorrerni = new bool[84];
    recorrerni2 = new bool[84];
    recorrerni3 = new bool[84];
    recorrerni4 = new bool[84];
    recorrerni5 = new bool[84];
    puntitos1 = new int[84];
    puntitos2 = new int[84];
    puntitos3 = new int[84];
    puntitos4 = new int[84];
    puntitos5 = new int[84];
    recorrerpremioguard = new bool[80];
    recorrer6 = new bool[84];
    recorrer7 = new bool[84];
    recorrer8 = new bool[84];
    recorrer9 = new bool[84];
    puntos6 = new int[84];
    puntos7 = new int[84];
    puntos8 = new int[84];
    puntos9 = new int[84];
    recorrerpremionuevo = new bool[100];
  }
}

// The file names our code module; the record class is ours whatever module it names.
sealed class AnyModuleBinder : SerializationBinder {
  public override Type BindToType(string assemblyName, string typeName) {
    return typeName == "Datosaguardar" ? typeof(Datosaguardar) : null;
  }
}

static class SaveInterop {
  static FieldInfo[] Fields() {
    return typeof(Datosaguardar).GetFields(BindingFlags.Public | BindingFlags.Instance);
  }

  static string Show(object v) {
    if (v == null) return "null";
    if (v is bool) return (bool)v ? "true" : "false";
    if (v is bool[]) {
      var sb = new StringBuilder("[");
      var a = (bool[])v;
      for (int i = 0; i < a.Length; ++i) sb.Append(i > 0 ? "," : "").Append(a[i] ? "true" : "false");
      return sb.Append("]").ToString();
    }
    if (v is int[]) {
      var sb = new StringBuilder("[");
      var a = (int[])v;
      for (int i = 0; i < a.Length; ++i) sb.Append(i > 0 ? "," : "").Append(a[i]);
      return sb.Append("]").ToString();
    }
    return v.ToString();
  }

  static void Print(Datosaguardar r) {
    var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
    foreach (var f in Fields()) stdout.Write(f.Name + "=" + Show(f.GetValue(r)) + "\n");
    stdout.Flush();
  }

  // Distinct values everywhere, plus what another writer does that ours does not: one string
  // shared by two members (written once, then referenced) and one array shared by two members.
  static Datosaguardar Distinct() {
    var r = new Datosaguardar();
    var fields = Fields();
    for (int i = 0; i < fields.Length; ++i) {
      var f = fields[i];
      var t = f.FieldType;
      if (t == typeof(int)) f.SetValue(r, (i % 2 == 0 ? 1 : -1) * (i * 1000 + 7));
      else if (t == typeof(bool)) f.SetValue(r, i % 3 != 1);
      else if (t == typeof(string)) f.SetValue(r, i % 4 == 2 ? null : "fecha " + i + " a\u00f1o \u2603");
      else if (t == typeof(bool[])) {
        var a = new bool[i % 5 == 0 ? 84 : 3 + i % 7];
        for (int k = 0; k < a.Length; ++k) a[k] = (k + i) % 3 == 0;
        f.SetValue(r, a);
      } else if (t == typeof(int[])) {
        var a = new int[i % 4 == 0 ? 84 : i % 6];
        for (int k = 0; k < a.Length; ++k) a[k] = k * (i + 1) - 40;
        f.SetValue(r, a);
      }
    }
    r.fechasuministrosnuevos = r.fecharecomp;
    r.puntos9 = r.puntos6;
    r.recorrer8 = null;
    return r;
  }

  static Datosaguardar FreshStart() {
    var r = new Datosaguardar();
    r.oro = 5000;
    r.numerbatatiempo = 2;
    r.numerovidereward = 2;
    r.numesuminis = 3;
    r.numerocastillo = r.numerocastillolaser = r.numerocastillomisil = 1;
    r.gcomprado9 = r.gcomprado13 = true;
    r.bombagrandeguard = r.bombatiempodguard = r.bombatripledguard = 15;
    r.bombaquintupledatos = r.bombacombodatos = r.bombademolitiondatos = 15;
    r.bombapenetrantedatos = 15;
    r.bombanucleardatos = 7;
    r.recorrerni[0] = r.recorrerni2[0] = r.recorrerni3[0] = r.recorrerni4[0] = true;
    r.recorrerni5[0] = true;
    return r;
  }

  static int Main(string[] args) {
    if (args.Length != 2) {
      Console.Error.WriteLine("usage: SaveInterop.exe write FILE | read FILE | bench N");
      return 2;
    }
    var formatter = new BinaryFormatter();
    formatter.Binder = new AnyModuleBinder();
    if (args[0] == "write") {
      var r = Distinct();
      using (var s = File.Create(args[1])) formatter.Serialize(s, r);
      Print(r);
      return 0;
    }
    if (args[0] == "read") {
      object o;
      using (var s = File.OpenRead(args[1])) o = formatter.Deserialize(s);
      var r = o as Datosaguardar;
      if (r == null) {
        Console.Error.WriteLine("not a Datosaguardar");
        return 1;
      }
      Print(r);
      return 0;
    }
    if (args[0] == "bench") {
      int n = int.Parse(args[1]);
      var record = FreshStart();
      var buffer = new MemoryStream();
      byte[] bytes = null;
      for (int i = 0; i < 3000; ++i) {  // warm-up: JIT, caches
        buffer.SetLength(0);
        formatter.Serialize(buffer, record);
        bytes = buffer.ToArray();
        formatter.Deserialize(new MemoryStream(bytes));
      }
      var watch = Stopwatch.StartNew();
      for (int i = 0; i < n; ++i) {
        buffer.SetLength(0);
        formatter.Serialize(buffer, record);
      }
      double serialize_ns = watch.Elapsed.TotalMilliseconds * 1e6 / n;
      watch.Restart();
      for (int i = 0; i < n; ++i) formatter.Deserialize(new MemoryStream(bytes));
      double parse_ns = watch.Elapsed.TotalMilliseconds * 1e6 / n;
      Console.WriteLine("serialize_ns=" + serialize_ns.ToString("F0") + " parse_ns=" +
                        parse_ns.ToString("F0") + " bytes=" + bytes.Length);
      return 0;
    }
    Console.Error.WriteLine("unknown command " + args[0]);
    return 2;
  }
}
