// Canonical text of an object graph: every serialisable field in the formatter's order, floats by
// their bits, dates by ticks and kind, shared objects and strings printed once and as @n after.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization;
using System.Text;

public sealed class GraphDump
{
    sealed class ByReference : IEqualityComparer<object>
    {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object value) { return RuntimeHelpers.GetHashCode(value); }
    }

    readonly StringBuilder text = new StringBuilder();
    readonly Dictionary<object, int> tags = new Dictionary<object, int>(new ByReference());

    public static string Of(object root)
    {
        var dump = new GraphDump();
        dump.Print(root, 0);
        dump.text.Append('\n');
        return dump.text.ToString();
    }

    bool Tag(object value)
    {
        int tag;
        if (tags.TryGetValue(value, out tag))
        {
            text.Append('@').Append(tag);
            return true;
        }
        tags.Add(value, tags.Count + 1);
        text.Append('#').Append(tags.Count).Append(' ');
        return false;
    }

    void Print(object value, int indent)
    {
        if (value == null) { text.Append("null"); return; }
        var type = value.GetType();
        if (value is float) { text.Append("f32 0x").Append(BitConverter.ToInt32(BitConverter.GetBytes((float)value), 0).ToString("x8")); return; }
        if (value is double) { text.Append("f64 0x").Append(BitConverter.DoubleToInt64Bits((double)value).ToString("x16")); return; }
        if (value is DateTime) { var date = (DateTime)value; text.Append("date ").Append(date.Ticks).Append(' ').Append(date.Kind); return; }
        if (type.IsEnum) { text.Append("enum ").Append(type.FullName).Append(' ').Append(Convert.ToInt64(value)); return; }
        if (type.IsPrimitive || value is decimal) { text.Append(type.Name).Append(' ').Append(Convert.ToString(value, CultureInfo.InvariantCulture)); return; }
        if (!type.IsValueType && Tag(value)) return;
        if (value is string) { text.Append('"').Append((string)value).Append('"'); return; }
        string pad = new string(' ', indent + 2);
        if (type.IsArray)
        {
            text.Append(type.FullName).Append(" [\n");
            foreach (var element in (Array)value)
            {
                text.Append(pad);
                Print(element, indent + 2);
                text.Append('\n');
            }
            text.Append(' ', indent).Append(']');
            return;
        }
        text.Append(type.FullName).Append(" {\n");
        foreach (var member in FormatterServices.GetSerializableMembers(type))
        {
            var field = (FieldInfo)member;
            text.Append(pad).Append(field.DeclaringType.Name).Append('.').Append(field.Name).Append(" = ");
            Print(field.GetValue(value), indent + 2);
            text.Append('\n');
        }
        text.Append(' ', indent).Append('}');
    }
}
